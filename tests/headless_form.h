#pragma once

#include <gtest/gtest.h>

#include "platform/components/application.h"
#include "platform/components/form.h"

// An application and an empty form on the headless widget set, for the
// components' tests.
class HeadlessForm : public testing::Test {
 protected:
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
};
