#pragma once
// The analytics service: started once at launch and told of events. The local stand-in
// writes each to the log.
#include <string>
#include <utility>
#include <vector>

namespace zv {

enum class AdEventAction { RewardReceived, Shown, Clicked };
enum class AdEventType { Video, Banner, Interstitial };

class AnalyticsService {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  virtual ~AnalyticsService() = default;
  virtual void start() = 0;
  virtual void event(const std::string& name, const Params& params = {}) = 0;
  virtual void adEvent(AdEventAction action, AdEventType type, const std::string& network,
                       const std::string& placement) = 0;
};

class LogAnalytics : public AnalyticsService {
 public:
  void start() override;
  void event(const std::string& name, const Params& params = {}) override;
  void adEvent(AdEventAction action, AdEventType type, const std::string& network,
               const std::string& placement) override;
  int starts() const { return starts_; }

 private:
  int starts_ = 0;
};

}  // namespace zv
