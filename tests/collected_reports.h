#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/components/application.h"

// An application whose error reports are collected instead of shown in a
// modal box. whileReportOpen, if set, runs inside each report, where code
// runs while the box is open.
class CollectedReports : public ::testing::Test {
 protected:
  CollectedReports() {
    application.SetErrorHook([this](const std::string& message) {
      reports.push_back(message);
      if (whileReportOpen) whileReportOpen();
    });
  }

  int argc = 0;
  TApplication application{argc, nullptr};
  std::vector<std::string> reports;
  std::function<void()> whileReportOpen;
};
