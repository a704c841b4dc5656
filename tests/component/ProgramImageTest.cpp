// The built Pelorin.exe as Windows' loader sees it: every function it imports must be on the
// reviewed list of what Windows XP SP3 has (xp-imports.txt), since XP refuses to start a
// program that imports anything it lacks; and its header must ask for no newer system.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file next to the running test program, where the build puts Pelorin.exe and the list.
std::string BesideThisProgram(const char* name) {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder.resize(folder.find_last_of("\\/") + 1);
    return folder + name;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One import: a function by name, or by ordinal ("#101") as the sync libraries export them.
struct Import {
    std::string library;  // As the image spells it.
    std::string function;
};

// A PE image read from its file, with every read checked against the file's size.
class Image {
public:
    explicit Image(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool Empty() const { return bytes_.empty(); }

    template <class T>
    std::optional<T> At(std::size_t offset) const {
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) return std::nullopt;
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }

    // The 32-bit headers, or nothing when this is no PE32 image.
    std::optional<IMAGE_NT_HEADERS32> Headers() const {
        const auto dos = At<IMAGE_DOS_HEADER>(0);
        if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return std::nullopt;
        const auto nt = At<IMAGE_NT_HEADERS32>(static_cast<std::size_t>(dos->e_lfanew));
        if (!nt || nt->Signature != IMAGE_NT_SIGNATURE ||
            nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
            return std::nullopt;
        }
        return nt;
    }

    // The file offset of a relative virtual address, through the section that holds it.
    std::optional<std::size_t> Offset(DWORD rva) const {
        const auto dos = At<IMAGE_DOS_HEADER>(0);
        const auto nt = Headers();
        if (!dos || !nt) return std::nullopt;
        const std::size_t first = static_cast<std::size_t>(dos->e_lfanew) +
                                  offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                                  nt->FileHeader.SizeOfOptionalHeader;
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const auto section = At<IMAGE_SECTION_HEADER>(first + i * sizeof(IMAGE_SECTION_HEADER));
            if (!section) return std::nullopt;
            const DWORD size = std::max(section->Misc.VirtualSize, section->SizeOfRawData);
            if (rva >= section->VirtualAddress && rva - section->VirtualAddress < size) {
                return section->PointerToRawData + (rva - section->VirtualAddress);
            }
        }
        return std::nullopt;
    }

    // A NUL-terminated name at a relative virtual address; nothing when it runs off the file.
    std::optional<std::string> Name(DWORD rva) const {
        const auto offset = Offset(rva);
        if (!offset) return std::nullopt;
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(*offset, bytes_.size()));
        const auto end = std::find(begin, bytes_.end(), '\0');
        if (end == bytes_.end()) return std::nullopt;
        return std::string(begin, end);
    }

    // Every import, in the image's order; a malformed table fails the test where it breaks.
    std::vector<Import> Imports() const {
        std::vector<Import> imports;
        const auto nt = Headers();
        const IMAGE_DATA_DIRECTORY table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        const auto start = Offset(table.VirtualAddress);
        if (!start) {
            ADD_FAILURE() << "the import table's address is outside every section";
            return imports;
        }
        for (std::size_t at = *start;; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
            const auto entry = At<IMAGE_IMPORT_DESCRIPTOR>(at);
            if (!entry) {
                ADD_FAILURE() << "the import table runs off the file";
                return imports;
            }
            if (entry->Name == 0) return imports;
            const auto library = Name(entry->Name);
            const DWORD thunks =
                entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk;
            const auto thunk = Offset(thunks);
            if (!library || !thunk) {
                ADD_FAILURE() << "an import entry at file offset " << at << " points outside the file";
                return imports;
            }
            for (std::size_t t = *thunk;; t += sizeof(DWORD)) {
                const auto value = At<DWORD>(t);
                if (!value) {
                    ADD_FAILURE() << library->c_str() << "'s imports run off the file";
                    return imports;
                }
                if (*value == 0) break;
                if (*value & IMAGE_ORDINAL_FLAG32) {
                    imports.push_back({*library, "#" + std::to_string(IMAGE_ORDINAL32(*value))});
                    continue;
                }
                // A hint word, then the name.
                const auto function = Name(*value + sizeof(WORD));
                if (!function) {
                    ADD_FAILURE() << "an import name of " << *library << " is outside the file";
                    return imports;
                }
                imports.push_back({*library, *function});
            }
        }
    }

private:
    std::vector<char> bytes_;
};

// The reviewed list: "library function why" a line, '#' starts a comment line.
// Keyed by the library in lower case, then the function, to what the list says of it.
using ReviewedList = std::map<std::string, std::map<std::string, std::string>>;

ReviewedList ReadList(const std::string& path) {
    ReviewedList list;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string library, function, note;
        if (!(words >> library >> function) || library[0] == '#') continue;
        std::getline(words >> std::ws, note);
        list[Lower(library)][function] = note;
    }
    return list;
}

class ProgramImage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(image_.Empty()) << "cannot read " << BesideThisProgram("Pelorin.exe");
        ASSERT_TRUE(image_.Headers()) << "Pelorin.exe is no 32-bit PE image";
    }

    const Image image_{BesideThisProgram("Pelorin.exe")};
};

TEST_F(ProgramImage, ImportsOnlyWhatWindowsXpSp3Has) {
    const std::string listPath = BesideThisProgram("xp-imports.txt");
    const ReviewedList list = ReadList(listPath);
    ASSERT_FALSE(list.empty()) << "cannot read " << listPath;

    const std::vector<Import> imports = image_.Imports();
    std::cout << "Pelorin.exe imports " << imports.size() << " functions:\n";
    for (const Import& import : imports) {
        const auto library = list.find(Lower(import.library));
        const bool listed = library != list.end() && library->second.count(import.function) != 0;
        std::cout << "  " << import.library << " " << import.function << "  "
                  << (listed ? library->second.at(import.function) : "NOT ON THE LIST") << "\n";
        EXPECT_TRUE(listed)
            << import.library << " " << import.function
            << " is not on the list of functions Windows XP SP3 has; look its minimum system up "
               "and add it, or look it up at run time";
    }
    std::cout.flush();
}

// The three sync libraries stay bound at load, by ordinal only, with exactly the nine operations.
TEST_F(ProgramImage, BindsTheSyncLibrariesByOrdinal) {
    std::map<std::string, std::set<std::string>> syncImports;
    for (const Import& import : image_.Imports()) {
        const std::string library = Lower(import.library);
        if (library == "instaide.dll" || library == "condmgr.dll" || library == "userdata.dll") {
            syncImports[library].insert(import.function);
        }
    }
    const std::map<std::string, std::set<std::string>> expected = {
        {"condmgr.dll", {"#4", "#10", "#101"}},
        {"instaide.dll", {"#101", "#102", "#103", "#106"}},
        {"userdata.dll", {"#114", "#145"}},
    };
    EXPECT_EQ(syncImports, expected);
}

TEST_F(ProgramImage, HeaderAsksForNoSystemNewerThanXp) {
    const IMAGE_OPTIONAL_HEADER32 header = image_.Headers()->OptionalHeader;
    const auto version = [](WORD major, WORD minor) { return major * 100 + minor; };
    EXPECT_LE(version(header.MajorSubsystemVersion, header.MinorSubsystemVersion), version(5, 1))
        << "subsystem version " << header.MajorSubsystemVersion << "." << header.MinorSubsystemVersion;
    EXPECT_LE(version(header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion), version(5, 1))
        << "operating system version " << header.MajorOperatingSystemVersion << "."
        << header.MinorOperatingSystemVersion;
    EXPECT_EQ(header.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    EXPECT_EQ(image_.Headers()->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
}

// Terminal servers (and Remote Desktop) give a program that says it is aware of them no
// per-user copies of the Windows folder and its INI files.
TEST_F(ProgramImage, IsMarkedTerminalServerAware) {
    const WORD flags = image_.Headers()->OptionalHeader.DllCharacteristics;
    EXPECT_NE(flags & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE, 0) << "DllCharacteristics " << flags;
}

}  // namespace
