#pragma once
// The hangar's preview: the plane on view fires its own pattern in the hangar while the
// preview control is held. Planes 1 to 14 have a pattern (planes 4, 8 and 9 fire plane 3's);
// the others show no fire. The shots are plain copies of two templates, whose own
// behaviour makes them fly.
#include "engine/Object.h"

namespace zv {

class Title_LevelSelect;

class Title_PlayerPreview : public Behaviour {
  ZV_METHODS(Title_PlayerPreview, ShowPreview, StopPreview, StartFire, P2StartFire, P3StartFire, P5StartFire,
             P6StartFire, P7StartFire, P10StartFire, P11StartFire, P12StartFire, P13StartFire, P14StartFire)

  Ref<Title_LevelSelect> TL;  // gives the plane on view (through its PS) and plays the shot sound
  Ref<Transform> shotPosition;
  Ref<Object> FireEffOBJ;
  Ref<Object> bullet, bullet2;  // templates
  float shotDelay = 0.1f;       // seconds of game time after each volley

  // Starts the pattern of the plane on view; nothing for planes 15 to 26.
  void ShowPreview();
  // Hides the muzzle effect and ends the pattern of the plane on view.
  void StopPreview();

  Routine StartFire();
  Routine P2StartFire();
  Routine P3StartFire();
  Routine P5StartFire();
  Routine P6StartFire();
  Routine P7StartFire();
  Routine P10StartFire();
  Routine P11StartFire();
  Routine P12StartFire();
  Routine P13StartFire();
  Routine P14StartFire();

  // How one shot of a volley is turned.
  enum class Turn : unsigned char { Template, BulletTemplate, Own, Degrees };
  struct Shot {
    bool second;  // bullet2 rather than bullet
    float dx, dy;
    Turn turn;
    float degrees;  // counter-clockwise when positive
  };

 private:
  // The plane index on view, or -1 when the hub or its hangar is not there.
  int PlaneOnView() const;
  // One pattern: the volleys before the cycle, then the cycle for ever.
  Routine Fire(int plane);
  void Volley(const Shot* shots, size_t count);
};

}  // namespace zv
