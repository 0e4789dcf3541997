/*
 * Mutes its AudioSource at start when SFX or TutorialCheck2 on the main camera's Title_LevelSelect
 * is 0, and never unmutes it.
 */
#include "title/SoundCtrl.h"

#include "engine/render/Camera.h"
#include "title/Title_LevelSelect.h"

namespace zv {

void SoundCtrl::onStart() {
  if (!AS) AS = getComponent<AudioSource>();
  if (Camera* cam = Camera::main()) TL = cam->getComponent<Title_LevelSelect>();
  if (TL && AS && (TL->SFX == 0 || TL->TutorialCheck2 == 0)) AS->setMute(true);
}

}  // namespace zv
