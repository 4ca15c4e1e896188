/*
 * Defines the static server pointer of the fixture, null at first.
 */
#include "AccountFixture.h"

qxtest::AccountServerProcess* AccountTest::server_ = nullptr;
