/*
 * Checks that Log fills numbered placeholders and that LogCapture records messages by level, even
 * while Log is set quiet.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Log, FormatsPlaceholdersAndCaptures) {
    LogCapture cap;
    Log::SetQuiet(true);
    Log::Warning("Eat sound not found for type: {0}", 7);
    Log::Error("bad {0} {1}", "a"); // missing argument: kept as written, never throws
    EXPECT_TRUE(cap.Contains("Eat sound not found for type: 7", LogLevel::Warning));
    EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
    Log::SetQuiet(false);
}
