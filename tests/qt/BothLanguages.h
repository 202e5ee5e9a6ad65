#pragma once

#include <gtest/gtest.h>

#include "resources/LanguageModule.h"
#include "text/Utf.h"

namespace lexicor::test {

// Runs body once with the built-in Swedish texts and once with the English module,
// which it releases again even when body stops at a failed assertion.
template <class Body>
void inSwedishAndEnglish(Body body) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Swedish");
        if (english) {
            ASSERT_EQ(loadLanguageModule(
                          text::fromUtf8(LEXICOR_TEST_DATA "/../../resources/english.lexmod")),
                      moduleUsable);
        }
        body();
        releaseLanguageModule();
    }
}

} // namespace lexicor::test
