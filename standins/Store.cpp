#include "standins/Store.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace standin {

namespace {

const char kStoreVariable[] = "PELORIN_STANDIN_STORE";
const char kStoreFile[] = "sync-store.ini";
const char kCallLog[] = "calls.log";

int ToInt(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// A file's size and last write time, as the file system gives them without
// opening the file.
struct FileStamp {
    bool exists = false;
    ULONGLONG size = 0;
    ULONGLONG written = 0;

    bool operator==(const FileStamp& other) const {
        return exists == other.exists && size == other.size && written == other.written;
    }
};

ULONGLONG ToNumber(DWORD high, DWORD low) {
    return (static_cast<ULONGLONG>(high) << 32) | low;
}

FileStamp StampOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return FileStamp();
    return FileStamp{true, ToNumber(data.nFileSizeHigh, data.nFileSizeLow),
                     ToNumber(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

ULONGLONG Now() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return ToNumber(now.dwHighDateTime, now.dwLowDateTime);
}

// Two seconds in file time (100 ns units): more than any file system's step in write times.
constexpr ULONGLONG kSettledAge = 2 * 10'000'000ULL;

// The store as this module last parsed it, with the bytes it was parsed from:
// a run makes thousands of calls to a store that seldom changes. When the
// file's last write was well before it was read, a later write is bound to
// move its stamp, so an unchanged stamp spares reading the file again.
struct ParsedStore {
    std::string path;
    std::string text;
    std::shared_ptr<const Ini> ini;
    FileStamp stamp;
    bool settled = false;
};

ParsedStore& LastParsed() {
    static ParsedStore parsed;
    return parsed;
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// The whole file, or the empty text when it is missing or unreadable.
std::string ReadWholeFile(const std::string& path) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (file.Get() == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
        size.QuadPart > MAXDWORD / 2)
        return std::string();
    std::string text(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!ReadFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) read = 0;
    text.resize(read);
    return text;
}

void FillUnterminated(const std::string& text, char* buffer, int capacity) {
    for (int i = 0; i < capacity; ++i)
        buffer[i] = text.empty() ? '#' : text[static_cast<std::size_t>(i) % text.size()];
}

}  // namespace

std::string ModuleFile() {
    // The module that holds this function: the stand-in DLL, not the program that loaded it.
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ModuleFile), &module);
    char name[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(module, name, MAX_PATH);
    return std::string(name, length < MAX_PATH ? length : 0);
}

std::string FolderOf(const std::string& file) {
    size_t slash = file.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("\\/:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + "\\" + name;
}

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeFolders(const std::string& folder) {
    if (IsFolder(folder)) return true;
    // Each parent in turn; those that exist already (and "C:") just fail to be made.
    for (size_t slash = folder.find_first_of("\\/", 1); slash != std::string::npos;
         slash = folder.find_first_of("\\/", slash + 1))
        CreateDirectoryA(folder.substr(0, slash).c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    return IsFolder(folder);
}

bool AppendLine(const std::string& file, const std::string& line) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line << "\r\n";
    out.flush();
    return static_cast<bool>(out);
}

std::string StoreFolder() {
    char folder[MAX_PATH] = {};
    DWORD length = GetEnvironmentVariableA(kStoreVariable, folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return std::string(folder, length);
    return FolderOf(ModuleFile());
}

DWORD ConduitNumber(const char* text) {
    DWORD number = 0;
    for (int i = 0; i < 4; ++i) {
        unsigned char byte = (text != nullptr && *text != '\0') ? static_cast<unsigned char>(*text++) : 0;
        number = (number << 8) | byte;
    }
    return number;
}

Store::Store() : folder_(StoreFolder()) {
    std::string path = JoinPath(folder_, kStoreFile);
    ParsedStore& last = LastParsed();
    // Taken before reading: a write in between leaves a stamp that differs next time.
    const FileStamp stamp = StampOf(path);
    const bool samePath = last.ini != nullptr && last.path == path;
    if (!(samePath && last.settled && last.stamp == stamp)) {
        const ULONGLONG readAt = Now();
        std::string text = ReadWholeFile(path);
        if (!samePath || last.text != text) {
            auto ini = std::make_shared<const Ini>(path, text);
            last = ParsedStore{std::move(path), std::move(text), std::move(ini), {}, false};
        }
        last.stamp = stamp;
        last.settled = stamp.exists && readAt > stamp.written && readAt - stamp.written >= kSettledAge;
    }
    ini_ = last.ini;
}

bool Store::Set(const char* section, const std::string& key, const std::string& value) {
    if (ini_->IsSetTo(section, key, value)) return true;
    // The parsed store is shared with later calls until saved: change a copy.
    auto changed = std::make_shared<Ini>(*ini_);
    changed->Set(section, key, value);
    ini_ = std::move(changed);
    return Save();
}

void Store::Erase(const char* section, const std::string& key) {
    auto changed = std::make_shared<Ini>(*ini_);
    if (!changed->Erase(section, key)) return;
    ini_ = std::move(changed);
    Save();
}

bool Store::Save() {
    if (!ini_->Save()) return false;
    // Just written, so not settled: the next call reads the file again.
    LastParsed() = ParsedStore{JoinPath(folder_, kStoreFile), ini_->Text(), ini_, {}, false};
    return true;
}

int Store::Count(const char* section) const {
    return ToInt(ini_->Get(section, "Count").value_or("0"));
}

std::optional<std::string> Store::Item(const char* section, int index) const {
    if (index < 0 || index >= Count(section)) return std::nullopt;
    return ini_->Get(section, std::to_string(index));
}

bool Store::Fails(const char* key) const {
    return ToInt(ini_->Get("Fail", key).value_or("0")) != 0;
}

bool Store::LogsCalls() const {
    return ToInt(ini_->Get("Log", "Calls").value_or("1")) != 0;
}

bool Store::FailsAt(const char* key, int index) const {
    std::string list = ini_->Get("Fail", key).value_or("");
    for (size_t start = 0; start <= list.size();) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string entry = list.substr(start, comma - start);
        if (entry.find_first_of("0123456789") != std::string::npos && ToInt(entry) == index) return true;
        start = comma + 1;
    }
    return false;
}

int Store::UserIndex(const char* name) const {
    if (name == nullptr) return -1;
    const int count = Count("Users");
    int first = -1;
    for (const std::string& key : ini_->KeysWithValue("Users", name)) {
        // Only a key that Item reads for an index below Count: its plain decimal form.
        const int index = ToInt(key);
        if (index < 0 || index >= count || std::to_string(index) != key) continue;
        if (first < 0 || index < first) first = index;
    }
    return first;
}

Fields& Fields::Number(const char* key, long long value) {
    line_ += std::string(" ") + key + "=" + std::to_string(value);
    return *this;
}

Fields& Fields::Pointee(const char* key, const int* value) {
    return value != nullptr ? Number(key, *value) : Word(key, "null");
}

Fields& Fields::Text(const char* key, const char* text) {
    return text != nullptr ? Text(key, std::string(text)) : Word(key, "null");
}

Fields& Fields::Text(const char* key, const std::string& text) {
    line_ += std::string(" ") + key + "=\"" + text + "\"";
    return *this;
}

Fields& Fields::Word(const char* key, const char* word) {
    line_ += std::string(" ") + key + "=" + word;
    return *this;
}

int Call::End(int result) const {
    if (!store.LogsCalls()) return result;
    MakeFolders(store.Folder());
    AppendLine(JoinPath(store.Folder(), kCallLog), library_ + (" " + std::to_string(ordinal_)) + args.Line() +
                                                       " -> " + std::to_string(result) + out.Line());
    return result;
}

bool WriteText(const std::string& text, char* buffer, const int* capacity, bool unterminated, Fields& out,
               const char* key) {
    if (buffer == nullptr || capacity == nullptr || *capacity <= 0) return false;
    if (unterminated) {
        FillUnterminated(text, buffer, *capacity);
        out.Text(key, std::string(buffer, static_cast<std::size_t>(*capacity))).Word("terminator", "no");
        return true;
    }
    if (text.size() >= static_cast<size_t>(*capacity)) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    out.Text(key, text);
    return true;
}

}  // namespace standin
