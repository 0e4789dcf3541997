// The hangar's screens on the title: the plane hangar (the 26 models with the panel around
// them and the preview), the drone menu over it, the world beside the models (drone
// figures in their slots, the follow icon) and their templates; the English texts of the
// hangar's slots until the menu text tables fill them.
#include "content/scenes/TitleHangar.h"

#include <array>
#include <string>

#include "content/Content.h"
#include "content/Ui.h"
#include "engine/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Sprites.h"
#include "hangar/DronCatalogue.h"
#include "hangar/DronSlotTwin.h"
#include "hangar/HangarDoor.h"
#include "hangar/PlaneCatalogue.h"
#include "hangar/PlayerSelect.h"
#include "hangar/Title_PlayerPreview.h"
#include "player/PlaneHelpers.h"
#include "services/Store_InApp.h"
#include "services/VideoAdsManager_TestFlight.h"
#include "text/menu/Localizing_Language.h"
#include "title/Title_LevelSelect.h"
#include "weapons/Bullet.h"

namespace zv::content {

namespace {
constexpr Color kPanel = rgb(18, 26, 48), kButton = rgb(70, 110, 170), kBuy = rgb(200, 160, 40),
                kWatch = rgb(170, 80, 170), kGreen = rgb(60, 160, 90), kLock = rgb(0, 0, 0, 170);
// Where the plane on view stands, in world units: the panel's centre line, 1.5 above the middle.
constexpr float kModelY = 1.5f;
// Half the hangar's window onto it, in canvas pixels; the plane is drawn twice its
// flying size, so it and its shots read at a glance.
constexpr glm::vec2 kViewHalf{380, 300};
constexpr float kModelScale = 2.0f;

constexpr std::array<Color, 12> kDronTints = {{
    rgb(230, 60, 60), rgb(250, 210, 60), rgb(180, 230, 255), rgb(90, 160, 90), rgb(200, 90, 40),
    rgb(80, 220, 120), rgb(90, 200, 250), rgb(60, 110, 200), rgb(160, 120, 80), rgb(255, 250, 120),
    rgb(120, 200, 60), rgb(255, 110, 40),
}};

Text* captionOf(ObjectBuilder& o) {
  Transform* t = o.transform().find("Text");
  return t ? t->gameObject().getComponent<Text>() : nullptr;
}

}  // namespace

void registerHangarTemplates() {
  Sprites::define("hangar_ring", {Shape::Circle, {1.6f, 1.6f}, rgb(255, 255, 255, 60)});
  Sprites::define("icon_store", {Shape::Rectangle, {1.1f, 1.1f}, rgb(200, 160, 40)});
  Sprites::define("preview_shot", {Shape::Rectangle, {0.16f, 0.6f}, rgb(255, 240, 150)});
  auto burst = [](Color c) {
    return [c](ObjectBuilder& root) {
      root.add<ParticleSystem>({.duration = 0.6f,
                                .loop = false,
                                .startLifetime = 0.5f,
                                .startSpeed = 3.0f,
                                .startSize = 0.25f,
                                .startColor = c,
                                .rateOverTime = 0,
                                .burstCount = 24,
                                .stopAction = StopAction::Destroy,
                                .useUnscaledTime = true});
    };
  };
  Resources::define("Prefab/PlayerGetEff", burst(rgb(255, 230, 120)));
  Resources::define("Prefab/DronGetEffect", burst(rgb(160, 255, 160)));
  // The preview's two shots fly straight up and leave through the title's edge zone.
  auto shot = [](Color c, float speed) {
    return [c, speed](ObjectBuilder& root) {
      root.layer("Bullet(Player)");
      root.add<SpriteRenderer>({.sprite = "preview_shot", .color = c, .sortingOrder = 12});
      root.add<BoxCollider2D>({.size = {0.16f, 0.6f}, .isTrigger = true});
      root.add<Rigidbody2D>({.bodyType = RigidbodyType2D::Kinematic});
      root.add<Bullet>().speed = speed;
    };
  };
  Resources::define("Prefab/PreviewShot", shot(rgb(255, 200, 120), 14));
  Resources::define("Prefab/PreviewShot2", shot(rgb(150, 230, 255), 16));
}

HangarScreens buildHangarScreens(SceneBuilder& b, ObjectBuilder cam, ObjectBuilder ui, ObjectBuilder screens,
                                 ObjectBuilder slotGroup, Title_LevelSelect& tl) {
  HangarScreens out;
  auto& lang = *cam.object().getComponent<Localizing_Language>();
  tl.Sound.resize(5, {"ui_click", 0.2f});
  tl.Sound[4] = {"preview_shot", 0.15f};

  auto& ps = *cam.object().getComponent<PlayerSelect>();
  auto& pd = *cam.object().getComponent<PlayerDronSelect>();
  tl.PS = &ps;
  tl.PDron = &pd;
  Ref<Component> psRef = &ps, pdRef = &pd;

  // ---- the world beside the panel: models, follow icon, preview
  auto world = b.object("AllPlayerObj").at(0, kModelY).active(false);
  ps.AllPlayerObj = &world.object();
  for (int n = 1; n <= hangar::kPlanes; ++n) {
    auto m = world.child("PlayerModel" + std::to_string(n)).tag("Player").active(false);
    m.scale(kModelScale, kModelScale);
    m.add<SpriteRenderer>({.sprite = planeSprite(n), .sortingOrder = 10});
    ps.playerObj.emplace_back(&m.object());
  }
  auto icon = world.child("UpgradeIcon");
  icon.add<SpriteRenderer>({.sprite = "hangar_ring", .sortingOrder = 9});
  icon.add<FollowPlayer>();
  ps.UpgradeIcon = &icon.object();
  // The drones' figures, drawn over the slot buttons they are put on (after them in the
  // group) and taking no press, so the slot under a figure is still pressed.
  for (int n = 1; n <= hangar::kDrons; ++n) {
    auto f = slotGroup.child("DronFigure" + std::to_string(n)).layer("UI").active(false);
    // No place of its own: the slot it is put on gives it one.
    f.add<RectTransform>({.sizeDelta = {110, 110}});
    f.add<Image>({.color = kDronTints[static_cast<size_t>(n - 1)], .raycastTarget = false});
    auto num = rect(f, "Number", {kCenter, {0, 0}, {110, 110}});
    text(num, std::to_string(n), 56, rgb(20, 20, 20)).setRaycastTarget(false);
    pd.DronObj_PlayerFollow.emplace_back(&f.object());
  }
  auto previewObj = world.child("Preview");
  auto& preview = previewObj.add<Title_PlayerPreview>();
  auto muzzle = previewObj.child("ShotPosition").at(0, 0.55f * kModelScale);
  auto fire = muzzle.child("FireEff").active(false);
  fire.add<SpriteRenderer>({.sprite = "muzzle_flash", .sortingOrder = 11});
  preview.TL = &tl;
  preview.shotPosition = &muzzle.transform();
  preview.FireEffOBJ = &fire.object();
  preview.bullet = Resources::load("Prefab/PreviewShot");
  preview.bullet2 = Resources::load("Prefab/PreviewShot2");
  preview.shotDelay = 0.12f;
  ps.PlayerGetEff = Resources::load("Prefab/PlayerGetEff");
  pd.DronGetEffect = Resources::load("Prefab/DronGetEffect");

  // ---- the door: the title's buttons into the hangar
  auto doorObj = b.object("HangarDoor");
  auto& door = doorObj.add<HangarDoor>();
  Ref<Component> d = &door;
  door.PS = &ps;
  door.PDron = &pd;
  door.Preview = &preview;
  door.TL = &tl;
  door.HangarWorld = &world.object();
  door.TitleCanvas = ui.object().getComponent<Canvas>();
  door.TitleModels = {tl.StageModel, tl.AllPlayerOBJ};
  tl.Hangar = &door;
  auto planesBtn = rect(ui, "HangarButton", {kBottom, {-300, 600}, {380, 120}});
  button(planesBtn, "HANGAR", kButton, d, "OpenPlanes");
  // The title's buy group in place of its start button, unless the title brings its own.
  if (!tl.PBuyBtnMain) {
    auto buy = rect(ui, "PBuyBtnMain", {kBottom, {0, 420}, {520, 160}}).active(false);
    button(buy, "BUY IN HANGAR", kBuy, d, "OpenPlanes");
    tl.PBuyBtnMain = &buy.object();
  }

  // ---- the plane hangar's panel
  // Opaque but for a window over the plane on view (the models are drawn under every
  // canvas); the whole screen takes the presses.
  auto screen = rect(screens, "PlaneHangar", {kCenter, {0, 0}, {1080, 1920}}).active(false);
  image(screen, rgb(0, 0, 0, 0));
  {
    const glm::vec2 lo(-kViewHalf.x, kModelY * 100 - kViewHalf.y), hi(kViewHalf.x, kModelY * 100 + kViewHalf.y);
    const struct {
      const char* name;
      glm::vec2 at, size;
    } bands[] = {{"BackdropTop", {0, (hi.y + 960) / 2}, {1080, 960 - hi.y}},
                 {"BackdropBottom", {0, (lo.y - 960) / 2}, {1080, lo.y + 960}},
                 {"BackdropLeft", {(lo.x - 540) / 2, (lo.y + hi.y) / 2}, {lo.x + 540, hi.y - lo.y}},
                 {"BackdropRight", {(hi.x + 540) / 2, (lo.y + hi.y) / 2}, {540 - hi.x, hi.y - lo.y}}};
    for (const auto& band : bands) {
      auto o = rect(screen, band.name, {kCenter, band.at, band.size});
      o.add<Image>({.color = rgb(10, 16, 34), .raycastTarget = false});
    }
  }
  door.PlaneScreen = &screen.object();
  auto name = rect(screen, "PlayerName", {kTop, {0, -300}, {800, 90}});
  ps.PlayerNameUnLockText = &text(name, "", 56);
  auto grade = rect(screen, "PGrade", {kTop, {-420, -300}, {120, 90}});
  ps.PGradeTxt = &text(grade, "D", 64);
  auto back = rect(screen, "BackButton", {kTopLeft, {110, -120}, {180, 100}});
  button(back, "BACK", kButton, d, "ClosePlanes");
  auto drones = rect(screen, "DronButton", {kTopRight, {-150, -120}, {260, 100}});
  button(drones, "DRONES", kButton, d, "OpenDrones");
  // The arrows stop a running preview first: it belongs to the plane being left.
  Ref<Component> pv = &preview;
  auto left = rect(screen, "LeftArrow", {kCenter, {-430, kModelY * 100}, {130, 130}});
  button(left, "<", kButton, pv, "StopPreview").addBinding(psRef, "LeftArrow");
  auto right = rect(screen, "RightArrow", {kCenter, {430, kModelY * 100}, {130, 130}});
  button(right, ">", kButton, pv, "StopPreview").addBinding(psRef, "RightArrow");
  ps.LeftButton = &left.object();
  ps.RightButton = &right.object();
  // A veil over a plane not owned: it shows through.
  auto lock = rect(screen, "LockButton", {kCenter, {0, kModelY * 100}, {300, 300}});
  image(lock, rgb(0, 0, 0, 110));
  auto lockGrade = rect(lock, "PGradeLock", {kTopLeft, {40, -40}, {80, 80}});
  ps.PGradeLockTxt = &text(lockGrade, "", 48);
  ps.LockButton = &lock.object();
  auto lock01 = rect(screen, "LockButton01", {kCenter, {0, kModelY * 100}, {80, 80}}).active(false);
  ps.LockButton01 = &lock01.object();
  auto fireBtn = rect(screen, "PreviewButton", {kCenter, {-300, -40}, {240, 100}});
  button(fireBtn, "FIRE", kWatch, pv, "ShowPreview");
  auto stopBtn = rect(screen, "PreviewStopButton", {kCenter, {300, -40}, {240, 100}});
  button(stopBtn, "STOP", kWatch, pv, "StopPreview");
  auto tf = rect(screen, "TestFlightNum", {kCenter, {0, -140}, {900, 70}});
  ps.TestFlightNumText = &text(tf, "", 34);
  auto sale = rect(screen, "SaleIcon", {kCenter, {200, kModelY * 100 + 120}, {140, 70}}).active(false);
  image(sale, rgb(230, 60, 60));
  text(sale, "50%", 36);
  ps.SaleIcon = &sale.object();
  auto store = rect(screen, "StoreIcon", {kCenter, {320, 530}, {110, 110}});
  image(store, Color::white(), "icon_store");
  ps.StoreIconOBJ = &store.object();

  auto upMenu = rect(screen, "UpgradeMenu", {kCenter, {0, -330}, {900, 220}});
  image(upMenu, rgb(30, 40, 70, 200));
  auto tfUp = rect(upMenu, "TestFlightNumUP", {kTop, {0, -40}, {860, 60}});
  ps.TestFlightNumTextUP = &text(tfUp, "", 30);
  auto upMsg = rect(upMenu, "UpgradeMessage", {kCenter, {0, -20}, {860, 60}});
  text(upMsg, "Enhance your weapons to fly further.", 30);
  ps.UpgradeMessage = &upMsg.object();
  ps.UpgradeMenu = &upMenu.object();
  auto upBtn = rect(screen, "UpgradeBtn", {kCenter, {0, -540}, {420, 120}});
  button(upBtn, "ENHANCE", kGreen, d, "Enhance");
  ps.UpgradeBtn = &upBtn.object();
  auto lockMsg = rect(screen, "PlayerLockMessage", {kCenter, {0, -240}, {900, 80}});
  ps.PlayerLockMessageText = &text(lockMsg, "", 44);
  ps.PlayerLockMessage = &lockMsg.object();

  // The purchase group: the coin button goes where the refresh puts it, 2 units above the
  // group's centre (fewer on a tall screen). Its lowest line stays above the banner strip
  // along the bottom edge, and the notes over the coin button under the plane's name.
  auto buyGroup = rect(screen, "PlayerBuyBtn", {kCenter, {0, -685}, {1080, 400}});
  ps.PlayerBuyBtn = &buyGroup.object();
  auto coinBtn = rect(buyGroup, "PlayerBuyCoin", {kCenter, {0, 200}, {420, 120}});
  ps.BuyCoinBtn = &button(coinBtn, "0", kBuy, psRef, "PlayerSell");
  ps.BuyCoinText = captionOf(coinBtn);
  ps.PlayerBuyCoin = &coinBtn.object();
  auto iapBtn = rect(buyGroup, "PlayerBuyIAP", {kCenter, {0, 85}, {420, 100}});
  // The plane on view for money, through the store front.
  auto& planeStore = iapBtn.add<Store_InApp>();
  button(iapBtn, "", rgb(90, 90, 120), &planeStore, "BuyPlayerNonConsumable");
  auto iapText = rect(iapBtn, "Price", {kCenter, {0, 0}, {400, 90}});
  ps.BuyInAppText = &text(iapText, "", 34);
  ps.PlayerBuyIAP = &iapBtn.object();
  // Three free flights of the plane on view for a video.
  auto& ut = cam.add<VideoAdsManager_TestFlight>();
  ps.UT = &ut;
  auto adsBtn = rect(buyGroup, "PlayerBuyAds", {kCenter, {0, -20}, {420, 100}});
  ut._BtnAdsTestFlight = &button(adsBtn, "FREE PLAY", kWatch, &ut, "OnBtnVideoAds");
  auto adsFail = rect(buyGroup, "PlayerBuyAdsFail", {kCenter, {0, -100}, {900, 50}}).active(false);
  ut.FailText = &text(adsFail, "", 28, rgb(255, 200, 120));
  auto coinMain = rect(ui, "BuyCoinMain", {kBottom, {0, 330}, {520, 60}}).active(false);
  ps.BuyCoinText_main = &text(coinMain, "", 30);
  ps.BuyInAppText_main = ps.BuyInAppText;  // one in-app price on this layout
  auto notes = rect(screen, "PGradeText", {kCenter, {0, -560}, {900, 10}});
  ps.PGradeTextOBJ = &notes.object();
  auto buffNote = rect(notes, "PGradeBuff", {kCenter, {0, 170}, {900, 70}}).active(false);
  ps.PGradeBuffTxt = &text(buffNote, "", 28, rgb(120, 255, 200));
  ps.PGradeBuffOBJ = &buffNote.object();
  auto saleNote = rect(notes, "PGradeSale", {kCenter, {0, 100}, {900, 60}}).active(false);
  ps.PGradeSaleTxt = &text(saleNote, "", 28);
  ps.PGradeSaleOBJ = &saleNote.object();

  // ---- the drone menu, over the plane hangar
  auto dron = rect(screens, "DronMenu", {kCenter, {0, 0}, {1080, 1920}}).active(false);
  image(dron, rgb(8, 12, 26));
  auto dTitle = rect(dron, "DroneNameText", {kTop, {0, -220}, {800, 90}});
  lang.DroneNameText = &text(dTitle, "<DRONE>", 56);
  auto close = rect(dron, "CloseButton", {kTopLeft, {110, -120}, {180, 100}});
  button(close, "BACK", kButton, &tl, "GoDronMenuClose");
  for (int n = 1; n <= hangar::kDrons; ++n) {
    auto pic = rect(dron, "DronPicture" + std::to_string(n), {kCenter, {0, 420}, {360, 360}}).active(false);
    // The drone's own drawing, its number in the corner in its colour.
    image(pic, Color::white(), std::string(n < 10 ? "dron_0" : "dron_") + std::to_string(n));
    auto num = rect(pic, "Number", {kTopLeft, {40, -40}, {80, 80}});
    text(num, std::to_string(n), 56, kDronTints[static_cast<size_t>(n - 1)]);
    if (n >= 10) {
      auto uses = rect(pic, "Uses", {kBottom, {0, 30}, {300, 60}});
      Text& t = text(uses, "", 36, rgb(230, 235, 255));
      (n == 10 ? pd.Dron10NumTxt : n == 11 ? pd.Dron11NumTxt : pd.Dron12NumTxt) = &t;
    }
    pd.DronObj.emplace_back(&pic.object());
  }
  auto lockImg = rect(dron, "LockImage", {kCenter, {0, 420}, {360, 360}});
  image(lockImg, kLock);
  pd.LockImageOBJ = &lockImg.object();
  auto dl = rect(dron, "LeftArrow", {kCenter, {-430, 420}, {130, 130}});
  button(dl, "<", kButton, pdRef, "LeftArrow");
  auto dr = rect(dron, "RightArrow", {kCenter, {430, 420}, {130, 130}});
  button(dr, ">", kButton, pdRef, "RightArrow");
  pd.LBtnOBJ = &dl.object();
  pd.RBtnOBJ = &dr.object();
  auto life = rect(dron, "DronLife", {kCenter, {0, 200}, {600, 60}});
  pd.DronLifeTxt = &text(life, "", 36);
  auto get = rect(dron, "DronGetText", {kCenter, {0, 60}, {960, 200}});
  pd.DronGetText = &text(get, "", 36);
  auto skill = rect(dron, "DronSkillText", {kCenter, {0, -120}, {960, 160}});
  pd.DronSkillText = &text(skill, "", 30, rgb(200, 230, 255));

  auto ready = rect(dron, "ReadyBtn", {kCenter, {0, -320}, {420, 120}});
  button(ready, "Equip", kGreen, pdRef, "DronON");
  pd.ReadyBtnTXT = captionOf(ready);
  pd.ReadyBtnOBJ = &ready.object();
  auto off = rect(dron, "DronOffBtn", {kCenter, {0, -320}, {420, 120}}).active(false);
  button(off, "Unequip", rgb(150, 70, 70), pdRef, "DronOFF");
  pd.DronOffBtnTXT = captionOf(off);
  pd.DronOffBtnOBJ = &off.object();
  auto unlock = rect(dron, "UnLockBtn", {kCenter, {0, -320}, {420, 120}}).active(false);
  pd.UnLockBTN = &button(unlock, "Unlock", kBuy, pdRef, "DronUnLock");
  unlock.add<Outline>({.effectColor = rgb(255, 255, 160), .effectDistance = {6, -6}}).setEnabled(false);
  pd.UnLockBtnTXT = captionOf(unlock);
  pd.UnLockBtnOBJ = &unlock.object();

  auto adGroup = rect(dron, "AdButtons", {kCenter, {0, -480}, {1000, 140}}).active(false);
  auto coin = rect(adGroup, "DronCoinBtn", {kCenter, {-230, 0}, {400, 120}});
  button(coin, "3,000", kBuy, pdRef, "DronUnLock_Coin");
  auto ad = rect(adGroup, "DronADBtn", {kCenter, {230, 0}, {400, 120}});
  button(ad, "WATCH", kWatch, pdRef, "OnBtnVideoAds");
  auto price = rect(adGroup, "DronPrice", {kCenter, {0, -100}, {600, 50}});
  pd.DronPriceTxt = &text(price, "", 28);
  pd.AdButtonOBJ = &adGroup.object();
  pd.DronCoinBtnOBJ = &coin.object();
  pd.DronADBtnOBJ = &ad.object();

  // The two slots (right: any open drone, left: drones 10 to 12), pressed here through
  // the main screen's slot buttons, which have slid away under this screen.
  for (bool left : {true, false}) {
    auto o = rect(dron, left ? "DronSlotL" : "DronSlotR", {kCenter, {left ? -260.0f : 260.0f, -700}, {360, 140}});
    auto& twin = o.add<DronSlotTwin>();
    twin.PDron = &pd;
    twin.Left = left;
    twin.Name = left ? "LEFT" : "RIGHT";
    twin.On = kButton;
    twin.Off = rgb(60, 64, 80);
    button(o, twin.Name, kButton, &twin, "Press");
    twin.Caption = captionOf(o);
  }

  out.planeScreen = &screen.object();
  out.dronScreen = &dron.object();
  out.door = &door;
  return out;
}

}  // namespace zv::content
