#include "app/WindowAds.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"

namespace zv::app {

namespace {

// Screen pixels on the default 1080 x 1920 screen; scaled with the screen's width.
constexpr float kCloseSize = 120, kCloseMargin = 36;
constexpr int kOnTop = INT_MAX;

// Over the game's UI, under the camera's fade and the ad card.
constexpr int kBannerOrder = INT_MAX - 1;
// A phone banner of 320 x 50 points at the reference screen's density.
constexpr glm::vec2 kBannerSize{960, 150};

void rect(DrawList& out, glm::vec2 lo, glm::vec2 hi, Color c, int order = kOnTop) {
  const glm::vec2 pts[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  out.addPolygon(pts, c, DrawPass::Overlay, order);
}

void label(DrawList& out, glm::vec2 lo, glm::vec2 hi, std::string text, float size, Color c, int order = kOnTop) {
  DrawText t;
  t.text = std::move(text);
  t.pixelSize = size;
  t.alignment = 4;  // middle centre
  t.rectMin = lo;
  t.rectMax = hi;
  // The box the glyphs roughly take, for a picture without glyphs.
  glm::vec2 centre = (lo + hi) * 0.5f;
  glm::vec2 half(std::min((hi.x - lo.x) * 0.5f, size * 0.3f * static_cast<float>(t.text.size())),
                 std::min((hi.y - lo.y) * 0.5f, size * 0.55f));
  const glm::vec2 box[4] = {centre - half, {centre.x + half.x, centre.y - half.y}, centre + half,
                            {centre.x - half.x, centre.y + half.y}};
  out.addText(box, std::move(t), c, DrawPass::Overlay, order);
}

}  // namespace

LocalAds* AdOverlay::standIn() const { return dynamic_cast<LocalAds*>(&platform().ads()); }

bool AdOverlay::attach() {
  LocalAds* ads = standIn();
  if (!ads) return false;
  ads->setViewer([this](const std::string& placement) { begin(placement); });
  attached_ = true;
  return true;
}

void AdOverlay::detach() {
  if (!attached_) return;
  attached_ = false;
  LocalAds* ads = standIn();
  if (active_) {
    active_ = false;
    if (ads) ads->failShow("The video player was closed");
  }
  if (ads) ads->setViewer({});
}

int AdOverlay::secondsLeft() const {
  return static_cast<int>(std::ceil(std::max(0.0f, length_ - elapsed_)));
}

void AdOverlay::begin(const std::string& placement) {
  // The placement is for the log; the player sees a video.
  Log::info("Ad stand-in: a video of the placement " + placement + " plays");
  placement_ = placement;
  elapsed_ = 0;
  active_ = true;
}

void AdOverlay::update(float realSeconds) {
  if (!active_) return;
  elapsed_ += std::max(0.0f, realSeconds);
  if (elapsed_ >= length_) end(true);
}

void AdOverlay::press(glm::vec2 screen, glm::vec2 screenSize) {
  if (active_ && closeButton(screenSize).contains(screen)) end(false);
}

void AdOverlay::back() {
  if (active_) end(false);
}

void AdOverlay::end(bool watched) {
  active_ = false;
  if (LocalAds* ads = standIn()) ads->endShow(watched ? ShowCompletion::Completed : ShowCompletion::Skipped);
}

AdOverlay::Box AdOverlay::closeButton(glm::vec2 screenSize) {
  float k = screenSize.x / 1080.0f;
  glm::vec2 hi(screenSize.x - kCloseMargin * k, screenSize.y - kCloseMargin * k);
  return {hi - glm::vec2(kCloseSize * k), hi};
}

void AdOverlay::appendDrawItems(DrawList& out, glm::vec2 size) const {
  if (!active_) return;
  float k = size.x / 1080.0f;
  rect(out, {0, 0}, size, rgb(8, 10, 16, 235));
  // The "video": a panel whose colour drifts with the time, so it is seen to play. It says
  // what it is: no real ad plays on this machine.
  float t = elapsed_ / std::max(length_, 0.001f);
  glm::vec2 lo(60 * k, size.y * 0.5f - 340 * k), hi(size.x - 60 * k, size.y * 0.5f + 340 * k);
  rect(out, lo, hi, Color::lerp(rgb(40, 90, 200), rgb(200, 60, 140), t));
  label(out, {lo.x, size.y * 0.5f + 40 * k}, {hi.x, size.y * 0.5f + 200 * k}, "Video ad", 96 * k, Color::white());
  label(out, {lo.x, size.y * 0.5f - 120 * k}, {hi.x, size.y * 0.5f + 20 * k}, "A stand-in: no real ad plays here",
        44 * k, rgb(220, 230, 255));
  label(out, {0, lo.y - 220 * k}, {size.x, lo.y - 40 * k}, "Reward in " + std::to_string(secondsLeft()) + " s",
        64 * k, rgb(255, 220, 90));
  Box close = closeButton(size);
  rect(out, close.min, close.max, rgb(230, 230, 230));
  label(out, close.min, close.max, "X", 72 * k, rgb(20, 20, 20));
  // Closing early skips the video, and its reward with it.
  label(out, {close.min.x - 420 * k, close.min.y}, {close.min.x - 20 * k, close.max.y}, "Close: no reward", 40 * k,
        rgb(200, 200, 210));
}

AdOverlay::Box AdOverlay::bannerStrip(glm::vec2 screenSize) {
  float k = screenSize.x / 1080.0f;
  glm::vec2 half(kBannerSize.x * 0.5f * k, kBannerSize.y * k);
  return {{screenSize.x * 0.5f - half.x, 0}, {screenSize.x * 0.5f + half.x, half.y}};
}

void AdOverlay::appendBanner(DrawList& out, glm::vec2 size) {
  LocalAds* ads = dynamic_cast<LocalAds*>(&platform().ads());
  if (!ads || !ads->bannerVisible()) return;
  Box strip = bannerStrip(size);
  if (ads->bannerPosition() != BannerPosition::BottomCenter) {
    // Only the bottom centre is asked for by the game; other places go to the top.
    strip.min.y = size.y - strip.max.y;
    strip.max.y = size.y;
  }
  float k = size.x / 1080.0f;
  rect(out, strip.min, strip.max, rgb(240, 240, 235), kBannerOrder);
  label(out, strip.min, strip.max, "Banner ad (stand-in)", 40 * k, rgb(60, 60, 70), kBannerOrder);
}

}  // namespace zv::app
