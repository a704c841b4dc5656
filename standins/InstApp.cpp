// Stand-in standard installer: notes how it was started and exits at once.
#include "standins/Store.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::string module = standin::ModuleFile();
    char cwd[MAX_PATH] = {};
    DWORD length = GetCurrentDirectoryA(MAX_PATH, cwd);
    std::string line = std::string("cmdline=[") + GetCommandLineA() + "] module=[" + module + "] cwd=[" +
                       std::string(cwd, length < MAX_PATH ? length : 0) + "]";
    // Always beside the program, never in PELORIN_STANDIN_STORE: the program under test decides nothing here.
    standin::AppendLine(standin::JoinPath(standin::FolderOf(module), "InstApp-started.log"), line);
    return 0;
}
