// The check of files on the disk: real files made by Debian's own tools
// (tests/make-handheld-files.sh, run by CTest beforehand into handheld-files/
// beside this program), files held open or locked by others, and files that
// cannot be read, with the system's reason.
#include "hotsync/HandheldFileCheck.h"
#include "tests/support/CaseName.h"
#include "tests/support/StandinStore.h"
#include "tests/support/TableTexts.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The texts the rules word things with, in English.
const uitext::Source kEnglish = tabletext::Texts();

std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

const wchar_t* AsWide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

std::string Utf8(const std::u16string& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, AsWide(text), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, AsWide(text), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

// The folder of real files, beside this program.
std::u16string RealFiles() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::u16string folder(reinterpret_cast<const char16_t*>(path));
    return folder.substr(0, folder.find_last_of(u'\\') + 1) + u"handheld-files\\";
}

std::uint64_t SizeOnDisk(const std::u16string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(AsWide(path), GetFileExInfoStandard, &data)) return ~std::uint64_t{0};
    return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

// A verdict in one line, as the dialog would show it: kind and name, or the reason.
std::string Summary(const handheld::Verdict& verdict) {
    if (verdict.outcome == handheld::Outcome::Handheld)
        return Utf8(handheld::KindText(verdict.kind, kEnglish)) + " \"" + Utf8(verdict.name) + "\"";
    return Utf8(handheld::ReasonText(verdict, kEnglish));
}

// What the system says of an error, as the check should pass it on.
std::string SystemWords(DWORD error) {
    wchar_t buffer[512] = {};
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                  0, buffer, 512, nullptr);
    while (length > 0 &&
           (buffer[length - 1] == L'\n' || buffer[length - 1] == L'\r' || buffer[length - 1] == L' '))
        --length;
    return Utf8(std::u16string(reinterpret_cast<const char16_t*>(buffer), length));
}

struct RealFileCase {
    const char* name;
    const char* file;
    const char* verdict;  // UTF-8
};

class RealFileTest : public testing::TestWithParam<RealFileCase> {};

TEST_P(RealFileTest, IsJudgedByItsContentNotItsExtension) {
    const std::u16string path = RealFiles() + Wide(GetParam().file);
    ASSERT_NE(GetFileAttributesW(AsWide(path)), INVALID_FILE_ATTRIBUTES)
        << "missing: run tests/make-handheld-files.sh (CTest's handheld_files does)";
    const handheld::Verdict verdict = handheld::CheckFile(path);
    EXPECT_EQ(Summary(verdict), GetParam().verdict);
    EXPECT_EQ(verdict.size, SizeOnDisk(path));
}

INSTANTIATE_TEST_SUITE_P(
    DebianTools, RealFileTest,
    testing::Values(
        RealFileCase{"Txt2pdbdocDocument", "guide.pdb", "Database \"Handheld Guide\""},
        // Its name in code page 1252, whatever the system's own code page.
        RealFileCase{"PalmPdbRecordDatabase", "notes.pdb", "Database \"Caf\xC3\xA9 Notes \xE2\x82\xAC\""},
        RealFileCase{"PalmPdbNoRecords", "no-records.pdb", "Database \"Nothing Yet\""},
        RealFileCase{"PalmPdbResourceDatabase", "hello.prc", "Application \"Hello App\""},
        RealFileCase{"PalmPdbWebClipping", "clipping.pqa", "Web-clipping application \"Weather Clip\""},
        RealFileCase{"PalmPdbLibrary", "library.prc", "Library \"Sync Library\""},
        RealFileCase{"PalmPdbSystemExtension", "hack.prc", "System extension \"Clock Hack\""},
        RealFileCase{"PalmPdbPanel", "panel.prc", "Program resources \"Sound Panel\""},
        RealFileCase{"PalmPdbRecordOf70000Bytes", "large-record.pdb",
                     "Too large for a handheld: record 2 is 70,000 bytes (at most 65,505)"},
        RealFileCase{"CutShort", "cut-short.prc", "Damaged, perhaps a download cut short: download it again"},
        RealFileCase{"LldLinkDebugDatabase", "symbols.pdb", "Not a handheld file: made by programming tools"},
        RealFileCase{"Zip", "zipped.prc", "A zip archive: unpack it and install the files inside"},
        RealFileCase{"WebPage", "not-found.prc", "A web page, perhaps a failed download: download it again"},
        RealFileCase{"ProteinStructure", "protein.pdb", "Not a handheld file: a text file"},
        RealFileCase{"Empty", "empty.pdb", "Empty, perhaps a copy cut short: copy or download it again"}),
    CaseName<RealFileCase>);

class CheckFileTest : public testing::Test {
protected:
    // A copy of a real application in a scratch folder, under the name given.
    std::u16string CopyOfApplication(const std::u16string& name) {
        const std::u16string copy = folder_ + u"\\" + name;
        EXPECT_TRUE(CopyFileW(AsWide(RealFiles() + u"hello.prc"), AsWide(copy), FALSE));
        return copy;
    }

    HANDLE Open(const std::u16string& path, DWORD access, DWORD share) {
        return CreateFileW(AsWide(path), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    }

    std::u16string folder_ = Wide(teststore::MakeScratchFolder("handheld"));
};

TEST_F(CheckFileTest, TakesAWidePathTheAnsiCodePageCannotHold) {
    const std::u16string path = CopyOfApplication(u"\u65E5\u672C\u8A9E \U0001F600.prc");
    EXPECT_EQ(Summary(handheld::CheckFile(path)), "Application \"Hello App\"");
}

TEST(RealFiles, NamedInJapaneseAndGreekAreReadByTheirWideNames) {
    EXPECT_EQ(Summary(handheld::CheckFile(RealFiles() + u"\u65E5\u672C\u8A9E\u30CE\u30FC\u30C8.prc")),
              "Application \"Hello App\"");
    EXPECT_EQ(Summary(handheld::CheckFile(
                  RealFiles() + u"\u03A3\u03B7\u03BC\u03B5\u03B9\u03CE\u03C3\u03B5\u03B9\u03C2.pdb")),
              "Database \"Caf\xC3\xA9 Notes \xE2\x82\xAC\"");
}

// Another program that opened the file sharing no reading: the user is told to close it, and once
// it is closed the file is read. (A region locked by another program fails the read itself with
// ERROR_LOCK_VIOLATION on Windows, told alike; Wine lets this process's read through.)
TEST_F(CheckFileTest, AFileAnotherProgramKeepsFromReadersIsInUseUntilItLetsGo) {
    const std::u16string path = CopyOfApplication(u"held.prc");
    const HANDLE exclusive = Open(path, GENERIC_READ, 0);
    ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
    const handheld::Verdict held = handheld::CheckFile(path);
    EXPECT_EQ(held.outcome, handheld::Outcome::InUse);
    EXPECT_EQ(Summary(held), "In use by another program: close it, then press Install");
    CloseHandle(exclusive);
    EXPECT_EQ(Summary(handheld::CheckFile(path)), "Application \"Hello App\"");
}

TEST_F(CheckFileTest, ChecksAFileAnotherProgramHoldsOpenForWritingAndDeleting) {
    const std::u16string path = CopyOfApplication(u"open.prc");
    const HANDLE writer = Open(path, GENERIC_READ | GENERIC_WRITE | DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Summary(handheld::CheckFile(path)), "Application \"Hello App\"");
    CloseHandle(writer);
}

// The first `count` bytes of a real application in a pipe whose writing end is closed: a read
// past them fails (the pipe has ended) where a read past a file's end would not.
HANDLE PipeOfTheStart(std::size_t count) {
    std::ifstream in(Utf8(RealFiles() + u"hello.prc").c_str(), std::ios::binary);
    std::string start(count, '\0');
    in.read(start.data(), static_cast<std::streamsize>(count));
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    DWORD written = 0;
    EXPECT_TRUE(CreatePipe(&reader, &writer, nullptr, 4096));
    EXPECT_TRUE(WriteFile(writer, start.data(), static_cast<DWORD>(count), &written, nullptr));
    CloseHandle(writer);
    return reader;
}

TEST(CheckOpenFile, ReadsOnlyTheHeaderAndTheRecordListOfA50MegabyteFile) {
    const std::uint64_t fiftyMegabytes = 50ull << 20;
    const HANDLE startOnly = PipeOfTheStart(handheld::kHeaderSize + 2 * 10);
    const handheld::Verdict verdict = handheld::CheckOpenFile(startOnly, fiftyMegabytes);
    // Its last resource runs to the end, 50 MB on: measured from the list alone.
    EXPECT_EQ(verdict.outcome, handheld::Outcome::TooLarge);
    EXPECT_EQ(verdict.record, 2u);
    EXPECT_EQ(verdict.size, fiftyMegabytes);
    CloseHandle(startOnly);

    // Cut in its record list, the same start cannot be read: the check reads the list.
    const HANDLE headerOnly = PipeOfTheStart(handheld::kHeaderSize);
    EXPECT_EQ(Summary(handheld::CheckOpenFile(headerOnly, fiftyMegabytes)),
              "Cannot be read: " + SystemWords(ERROR_BROKEN_PIPE));
    CloseHandle(headerOnly);
}

TEST_F(CheckFileTest, ChecksALargeFileByItsStart) {
    // 50 MB behind a list of three records, the last one too large: only the header and the list
    // are read.
    const std::u16string path = folder_ + u"\\large.pdb";
    std::string header(handheld::kHeaderSize + 3 * 8, '\0');
    header.replace(0, 5, "Large");
    header[77] = 3;
    const std::uint32_t offsets[] = {102, 1000, 60000};
    for (int i = 0; i < 3; ++i)
        for (int b = 0; b < 4; ++b)
            header[78 + 8 * static_cast<std::size_t>(i) + static_cast<std::size_t>(b)] =
                static_cast<char>(offsets[i] >> (24 - 8 * b));
    const HANDLE file =
        CreateFileW(AsWide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    LARGE_INTEGER end = {};
    end.QuadPart = (50ll << 20) + 17;
    EXPECT_TRUE(WriteFile(file, header.data(), static_cast<DWORD>(header.size()), &written, nullptr));
    EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);

    const handheld::Verdict verdict = handheld::CheckFile(path);
    EXPECT_EQ(Summary(verdict), "Too large for a handheld: record 3 is 52,368,817 bytes (at most 65,505)");
    EXPECT_EQ(verdict.size, (50u << 20) + 17u);
}

struct UnreadableCase {
    const char* name;
    const char16_t* path;  // in the scratch folder
    DWORD error;
};

class UnreadableTest : public CheckFileTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTest, SaysWhatTheSystemSays) {
    const handheld::Verdict verdict = handheld::CheckFile(folder_ + GetParam().path);
    EXPECT_EQ(verdict.outcome, handheld::Outcome::CannotBeRead);
    EXPECT_FALSE(verdict.systemReason.empty());
    EXPECT_EQ(Summary(verdict), "Cannot be read: " + SystemWords(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(Paths, UnreadableTest,
                         testing::Values(UnreadableCase{"Missing", u"\\gone.prc", ERROR_FILE_NOT_FOUND},
                                         UnreadableCase{"MissingFolder", u"\\gone\\a.prc",
                                                        ERROR_PATH_NOT_FOUND},
                                         UnreadableCase{"Folder", u"", ERROR_ACCESS_DENIED}),
                         CaseName<UnreadableCase>);

}  // namespace
