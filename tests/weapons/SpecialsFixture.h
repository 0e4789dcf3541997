#pragma once
// A plane of the play in the field with its special bars on the hub: the special button
// is pressed through the hub as the player does, and every copy a special makes of the
// plane's templates notes which template it came from, where it stands, how it is turned,
// the power it carries and the frame it was made in.
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Camera.h"
#include "player/GunsFixture.h"
#include "text/play/Localizing_Language_Play.h"
#include "weapons/LaserScript.h"
#include "weapons/MissilePlayer.h"
#include "weapons/SpecialTables.h"
#include "weapons/Spaceship.h"

namespace zv::test {

struct CopyMade {
  std::string from;
  glm::vec3 at;
  glm::vec3 euler;  // degrees, each in [0, 360)
  float degrees;    // turn about z, counter-clockwise, in (-180, 180]
  float power;      // Bullet.power or MissilePlayer.MissilePower
  uint64_t frame;
  glm::quat rotation;
  glm::vec3 scale;
};

inline std::vector<CopyMade>& copiesMade() {
  static std::vector<CopyMade> v;
  return v;
}

struct CopyNote : Component {
  ZV_CLASS(CopyNote)
  std::string from;
  void onCreate() override {
    float power = 0;
    if (const Bullet* b = getComponent<Bullet>()) power = b->power;
    if (const MissilePlayer* m = getComponent<MissilePlayer>()) power = m->MissilePower;
    copiesMade().push_back({from, transform().position(), transform().eulerAngles(), turnOf(transform().rotation()),
                            power, Time::frameCount(), transform().rotation(), transform().localScale()});
  }
};

class SpecialTest : public GunTest {
 protected:
  // The "ShotLaser" object's own turn and the special templates' turn, so that a copy
  // shows which of the three it took.
  static constexpr float kOwnTurn = 5;
  static constexpr float kTemplateTurn = -7;

  SpecialTest() {
    copiesMade().clear();
    auto& hubObj = gm->gameObject();
    auto& third = world.createObject("PowUpSlider2", &hubObj.transform());
    gm->PowUpSlider2 = &third.addComponent<Slider>(Slider::Def{.minValue = 0, .maxValue = 100, .value = 0});
    gm->PowUpSlider->setWholeNumbers(false);
    gm->PowUpSlider1->setWholeNumbers(false);
    auto& frame = world.createObject("PowUpGauge", &hubObj.transform());
    gm->PowUpSlider3 = &frame.addComponent<Image>();
    gm->PowUpSlider3->setColor(rgb(90, 255, 84));
    gm->MaxGuageIMG = &world.createObject("MaxGuageIMG", &hubObj.transform());
    texts->DialogText19 = "Take this!";
  }
  ~SpecialTest() override { copiesMade().clear(); }

  // The plane in the field at (0, 0) with its gun off and its special component found; its
  // special templates note their copies.
  LaserScript& ready(int plane, int powUp = 0) {
    arm(plane, powUp);
    ls = pm->LaserGun->getComponent<LaserScript>();
    EXPECT_TRUE(ls) << "plane " << plane << " carries no LaserScript";
    ls->transform().setLocalRotation(euler(0, 0, kOwnTurn));
    Spaceship& ss = *pm->spaceship;
    note(ss.bullet3, "bullet3");
    if (ss.PowUpBullet && ss.PowUpBullet->isAsset()) note(ss.PowUpBullet, "PowUpBullet");
    gm->GunFire = true;
    copiesMade().clear();
    return *ls;
  }

  // `full` bars full and the next one filled to `partial`.
  void bars(int full, float partial = 0) {
    const Ref<Slider> b[3] = {gm->PowUpSlider, gm->PowUpSlider1, gm->PowUpSlider2};
    for (int i = 0; i < 3; ++i) b[i]->setValue(i < full ? 100.0f : i == full ? partial : 0.0f);
    gm->SPLevel = full;
  }

  // The special button, as the player presses it; a special of the given level from as
  // many full bars.
  void press() {
    pressFrame = Time::frameCount();
    bpAtPress = pm->BulletPower;
    gm->ChargeSkill();
  }
  void fire(int level) {
    bars(level);
    press();
  }

  int since(uint64_t f) const { return static_cast<int>(f - pressFrame); }
  int now() const { return since(Time::frameCount()); }
  void until(int frameAfterPress) {
    while (now() < frameAfterPress) frame();
  }

  // The copies by the frame they were made in, counted from the press.
  std::map<int, std::vector<CopyMade>> byFrame(const std::string& from = "") const {
    std::map<int, std::vector<CopyMade>> out;
    for (const CopyMade& c : copiesMade())
      if (from.empty() || c.from == from) out[since(c.frame)].push_back(c);
    return out;
  }

  float bar(int i) const {
    const Ref<Slider> b[3] = {gm->PowUpSlider, gm->PowUpSlider1, gm->PowUpSlider2};
    return b[i]->value();
  }
  std::string caption() const { return gm->SpText->text(); }
  glm::vec3 muzzleOfSpecial() const { return ls->transform().position(); }

  Ref<LaserScript> ls;
  uint64_t pressFrame = 0;
  float bpAtPress = 0;

 private:
  static void note(const Ref<Object>& tmpl, const char* from) {
    if (!tmpl) return;
    tmpl->transform().setRotation(euler(0, 0, kTemplateTurn));
    if (!tmpl->getComponent<CopyNote>()) tmpl->addComponent<CopyNote>().from = from;
  }
};

}  // namespace zv::test
