/*
 * Opens a link through the shell's open action (shellExecute). When that fails, it reads the .htm
 * file class and its open command from HKEY_CLASSES_ROOT and starts that command with the target
 * placed in it. commandLineFor builds the line, and startCommandLine starts it without waiting and
 * closes the returned handles.
 */
#include "linkopener.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "systemlibraries.h"

namespace namer::win32 {

namespace {

// The default value of a key under HKEY_CLASSES_ROOT, with environment strings expanded.
std::optional<std::wstring> classesValue(const std::wstring &key) {
    // The first call passes no buffer and only asks for the size in bytes.
    DWORD bytes = 0;
    constexpr DWORD types = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, types, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // One spare character beyond the reported size, so the buffer can hold a terminator.
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, types, nullptr, value.data(),
                     &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // bytes now holds the size actually written; trailing nulls are trimmed so the string ends at
    // its last real character.
    value.resize(bytes / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0')
        value.pop_back();
    return value;
}

// Taken by value because CreateProcessW needs a writable command-line buffer and may change it.
bool startCommandLine(std::wstring commandLine) {
    if (commandLine.empty())
        return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return false;
    // The child is not waited for, so both handles are closed at once.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

bool startHtmlProgram(const std::wstring &target) {
    // The default value of .htm names a file class whose shell\open\command key holds the command
    // to run.
    const std::optional<std::wstring> fileClass = classesValue(L".htm");
    if (!fileClass || fileClass->empty())
        return false;
    const std::optional<std::wstring> command =
        classesValue(*fileClass + L"\\shell\\open\\command");
    return command && startCommandLine(commandLineFor(*command, target));
}

}  // namespace

std::wstring commandLineFor(const std::wstring &command, const std::wstring &target) {
    if (command.empty())
        return {};
    // One pass from left to right, so that a target holding "%1" is not expanded again.
    std::wstring line;
    bool placed = false;
    for (size_t i = 0; i < command.size(); ++i) {
        // %1, %L and %l all count as the placeholder; a lone % at the very end is copied
        // unchanged.
        const bool placeholder =
            command[i] == L'%' && i + 1 < command.size() &&
            std::wstring_view(L"1Ll").find(command[i + 1]) != std::wstring_view::npos;
        if (placeholder) {
            line += target;
            placed = true;
            ++i;
        } else {
            line += command[i];
        }
    }
    return placed ? line : line + L" \"" + target + L"\"";
}

bool openLink(const std::wstring &target) {
    const auto result = reinterpret_cast<INT_PTR>(
        shellExecute(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // Values above 32 mean success.
    return result > 32 || startHtmlProgram(target);
}

}  // namespace namer::win32
