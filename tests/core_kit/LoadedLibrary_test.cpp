/*
 * Loads real system libraries through LoadedLibrary and looks functions up with take(), which
 * fills the caller's pointer or sets it to null. Failures raise nothing here: they show as a null
 * pointer and as text in problem(), so a caller must test the pointer before calling through it.
 */
#include "core_kit/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace velmora;

namespace {

TEST(LoadedLibrary, ResolvesWhatTheLibraryHasAndNamesWhatIsMissing) {
    LoadedLibrary c(QStringLiteral("c"), 6);
    decltype(&std::strlen) length = nullptr;
    c.take(length, "strlen");
    ASSERT_NE(length, nullptr) << c.problem().toStdString();
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(c.problem().isEmpty());

    // Starting from a valid address proves that take() clears the pointer on failure instead of
    // leaving the old value.
    decltype(&std::strlen) absent = &std::strlen;
    c.take(absent, "velmora_no_such_function");
    EXPECT_EQ(absent, nullptr);
    EXPECT_TRUE(c.problem().contains(QStringLiteral("velmora_no_such_function")))
        << c.problem().toStdString();
    c.take(length, "strlen"); // found again; the first missing one stays named
    EXPECT_NE(length, nullptr);
    EXPECT_TRUE(c.problem().contains(QStringLiteral("velmora_no_such_function")));
}

// A library named by its whole file name loads in each form: a soname, a path.
TEST(LoadedLibrary, AWholeFileNameLoadsInEachForm) {
    for (const char* file : {"libc.so.6", "libm.so.6", "/lib/x86_64-linux-gnu/libc.so.6"}) {
        SCOPED_TRACE(file);
        LoadedLibrary library{QString::fromLatin1(file)};
        EXPECT_TRUE(library.problem().isEmpty()) << library.problem().toStdString();
        void (*function)() = nullptr;
        // The symbol must belong to the library under test: libm supplies cos, both libc names
        // supply strlen. The pointer is only compared with null, so its generic type does no harm.
        library.take(function, std::strstr(file, "libm") ? "cos" : "strlen");
        EXPECT_NE(function, nullptr);
    }
}

TEST(LoadedLibrary, AMissingLibraryGivesNullFunctionsAndItsReason) {
    LoadedLibrary missing(QStringLiteral("libvelmora-no-such-library.so.7"));
    EXPECT_FALSE(missing.problem().isEmpty());
    decltype(&std::strlen) length = &std::strlen;
    missing.take(length, "strlen");
    EXPECT_EQ(length, nullptr);
}

} // namespace
