#pragma once
// The local game service, counting the achievement reports it is sent.
#include <string>

#include "engine/platform/GameService.h"

namespace zv::test {

class CountingGameService : public LocalGameService {
 public:
  using LocalGameService::LocalGameService;
  void reportProgress(const std::string& id, double percent, Callback<bool> done) override {
    ++reports;
    reported = id;
    LocalGameService::reportProgress(id, percent, std::move(done));
  }
  int reports = 0;
  std::string reported;
};

}  // namespace zv::test
