#include "LoginFixture.h"

qxtest::AccountServerProcess* LoginTest::server_ = nullptr;
