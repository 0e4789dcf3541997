#pragma once
// Small components the scene data attaches and sets up through their fields: tween
// presets that slide, bob or spin an object when it starts, a blinking image, a life
// time, the effects option's mute, a frame-rate and a time read-out, and the detaching of
// an effect when its object goes.
#include <string>

#include "engine/Object.h"
#include "engine/audio/Audio.h"

namespace zv {

class Text;
class GameMnger;
class Enemy;

// Moves on y when it starts: Linear (world y) may come with one of OutCirc (local y),
// OutElastic (world y) or Yoyo (local y, back and forth, game time).
class YTweenMove : public Behaviour {
  ZV_CLASS(YTweenMove)
  float distance = 0, speed = 0, Delay = 0;
  bool Linear = false, OutCirc = false, OutElastic = false, Yoyo = false;
  void onStart() override;
};

// Turns about z when it starts, RAngle full turns over RSpeed seconds; the first set flag
// says how.
class Rotation : public Behaviour {
  ZV_CLASS(Rotation)
  bool RotationOn = false, Rotation2On = false, RotationPing = false, RotationYoyo = false;
  float RSpeed = 0, RAngle = 0, RDelay = 0;
  void onStart() override;
};

// Blinks TagerOBJ, DelayTime on and DelayTime off, from the visible phase each time it is
// enabled.
class IMG_Flicker : public Behaviour {
  ZV_METHODS(IMG_Flicker, ImgOnOff)
  Ref<Object> TagerOBJ;
  float DelayTime = 1;
  void onEnable() override;
  void onDisable() override;
  Routine ImgOnOff();
};

// Removes its object liveTime seconds after it starts.
class AutoDestroy : public Behaviour {
  ZV_METHODS(AutoDestroy, SelfDestroy)
  float liveTime = 3;
  void onStart() override;
  void SelfDestroy();
};

// The rocks of stage 6: a slow bob on y, in real time.
class Stage06_RockAni : public Behaviour {
  ZV_CLASS(Stage06_RockAni)
  float YMeter = 0, YSpeed = 0, YDelayTime = 0;
  void onStart() override;
};

// Spins about y, 100 degrees a second of game time, from the angles it starts with.
class Rotate : public Behaviour {
  ZV_CLASS(Rotate)
  glm::vec3 angle{0};
  void onStart() override;
  void onUpdate() override;
};

// The frames a second averaged over updateInterval, coloured by how smooth they are.
class Behavior_FPS : public Behaviour {
  ZV_CLASS(Behavior_FPS)
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  Ref<Text> label_fps;
  void onEnable() override;
  void onUpdate() override;
};

// Seconds since it started, whole, in yellow.
class Behavior_Timer : public Behaviour {
  ZV_CLASS(Behavior_Timer)
  Ref<Text> tm;
  float time = 0;
  void onUpdate() override;
};

// An object's sound, muted when the effects are off.
class SoundMnger : public Behaviour {
  ZV_CLASS(SoundMnger)
  Ref<GameMnger> GM;
  Ref<AudioSource> AS;
  void onStart() override;
};

// Lets its particle effect finish when the object carrying it goes.
class Effect_SmoothDestroy : public Behaviour {
  ZV_METHODS(Effect_SmoothDestroy, Test)
  Ref<Object> Particle;
  void onDestroy() override;
  void Test();
};

// Three boxes handed on one to the next: a drop with a bounce, a slide in from the right,
// then a move by a step. The two names the tweens call on completion are kept as they are.
class TweenChainDemo : public Behaviour {
  ZV_METHODS(TweenChainDemo, moveFrome, moveBy)
  Ref<Object> MoveToBox, MoveFromBox, MoveByBox;
  void onStart() override;
  void moveFrome();
  void moveBy();
};

// Scrolls its renderer's texture upwards, ScrollSpeed a second since the game started.
class scroll : public Behaviour {
  ZV_CLASS(scroll)
  float ScrollSpeed = 0.1f;
  void onUpdate() override;
};

// Drags its object with the pointer pressed on its collider, keeping where on the object
// the press landed.
class DragObject : public Behaviour {
  ZV_METHODS(DragObject, Drag)
  void onUpdate() override;
  Routine Drag();
};

// An enemy's score value, copied each frame from one enemy on the field; a score of its
// own that nothing calls.
class ScoreMnger : public Behaviour {
  ZV_METHODS(ScoreMnger, EnemyScore, GmaeScore)
  Ref<Enemy> enemy;
  Ref<Object> enemyobj;
  Ref<Text> Text_GameScore;
  int gamescore = 0, ScoreNembers = 0;
  void onUpdate() override;
  void EnemyScore();
  void GmaeScore();
};

// Does nothing: a marker the scene data places.
class player : public Behaviour {
  ZV_CLASS(player)
};

// Turns once backwards about x when it starts, over 7 s after half a second.
class test : public Behaviour {
  ZV_CLASS(test)
  void onStart() override;
};

}  // namespace zv
