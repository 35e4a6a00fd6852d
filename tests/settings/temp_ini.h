// A scratch folder for settings tests: OMBRIX_INI points into it, so no test touches the
// real configuration, and every test starts from the full defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "image/background.h"
#include "settings/settings.h"
#include "support/scratch_files.h"

// Sets or clears an environment variable for one scope, restoring the old value after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (hadOld_) setenv(name_.c_str(), old_.c_str(), 1);
    else unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  bool hadOld_ = false;
};

class TempIniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    iniPath_ = dir_ + "/ombrix.ini";
    iniEnv_ = std::make_unique<ScopedEnv>("OMBRIX_INI", iniPath_.c_str());
    displayEnv_ = std::make_unique<ScopedEnv>("OMBRIX_DISPLAY_CLASS", nullptr);
    ResetSettings(true);
  }
  void TearDown() override { ResetSettings(true); }

  std::string ReadIni() const {
    std::ifstream in(iniPath_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteIni(const std::string& text) const { std::ofstream(iniPath_) << text; }

  test_support::ScratchDir scratch_;
  std::string dir_ = scratch_.Root().string();
  std::string iniPath_;

 private:
  std::unique_ptr<ScopedEnv> iniEnv_;
  std::unique_ptr<ScopedEnv> displayEnv_;
};
