#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool_files.h"

namespace game::testkit {

// A fresh folder per test for the files a test writes, and the output of the tools it runs.
class FolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "folder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    ToolRun run(const std::vector<std::string>& args, const std::string& shell_prefix = "") const {
        return runToolbox(args, dir_, shell_prefix);
    }

    std::filesystem::path dir_;
};

}  // namespace game::testkit
