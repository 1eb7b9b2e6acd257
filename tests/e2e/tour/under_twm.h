/* A tour fixture with twm managing its X server from the start. */
#ifndef HV_TESTS_E2E_TOUR_UNDER_TWM_H
#define HV_TESTS_E2E_TOUR_UNDER_TWM_H

#include "support/private_twm.h"

#include <memory>
#include <string>

namespace e2e {

template <class Fixture>
class UnderTwm : public Fixture {
protected:
  std::unique_ptr<PrivateTwm> twm;
  std::string twmExtra;   // lines added to twm's configuration

  void SetUp() override
  {
    Fixture::SetUp();
    if (this->HasFatalFailure() || this->IsSkipped()) return;
    twm.reset(new PrivateTwm(this->dpy, this->display, this->dir.path, twmExtra));
    ASSERT_TRUE(twm->Ready()) << "twm did not start: " << SeedText(this->dir.path + "/twm.log");
  }
};

}  // namespace e2e

#endif
