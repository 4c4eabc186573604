#include "history/ui/failure_reason.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "app/ui/translation.h"

namespace calvessa {
namespace {

// The system's reasons are English whatever the language; the window says the usual
// ones in the user's language and keeps the system's words in parentheses.
TEST(FailureReason, TheUsualReasonsAreSaidInTheUsersLanguageWithTheSystemsWordsAfter) {
    struct Case {
        const char* language;
        int error;
        const char* system;
        const char* full;
        const char* alone;
    };
    const Case cases[] = {
        {"German", ENOSPC, "No space left on device",
         "der Datenträger ist voll (No space left on device)", "der Datenträger ist voll"},
        {"Chinese", EACCES, "Permission denied", "没有访问权限 (Permission denied)",
         "没有访问权限"},
        {"English", EADDRINUSE, "Address already in use",
         "another program is using it (Address already in use)", "another program is using it"},
        // A reason the program has no text of its own for stays the system's.
        {"German", EXDEV, "Invalid cross-device link", "Invalid cross-device link",
         "Invalid cross-device link"},
        {"French", ENOENT, "", "le fichier ou le dossier n'existe pas",
         "le fichier ou le dossier n'existe pas"},
    };
    ShellTranslation translation;
    for (const Case& c : cases) {
        ASSERT_TRUE(translation.Install(c.language));
        EXPECT_EQ(FailureReason(c.error, c.system), QString::fromUtf8(c.full)) << c.language;
        EXPECT_EQ(ShortFailureReason(c.error, c.system), QString::fromUtf8(c.alone)) << c.language;
    }
}

}  // namespace
}  // namespace calvessa
