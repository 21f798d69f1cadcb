// Runs an outside reader with a fixed argument list and collects what it prints.
#pragma once

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The exit code of the program (-1 when it could not be started); its output in saida.
inline int ExecutaOraculo(const std::vector<std::string>& args, std::string& saida) {
    int canal[2];
    if (::pipe(canal) != 0) return -1;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, canal[1], 1);
    posix_spawn_file_actions_addclose(&acoes, canal[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int r = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    ::close(canal[1]);
    if (r != 0) {
        ::close(canal[0]);
        return -1;
    }
    char buffer[65536];
    ssize_t n;
    saida.clear();
    while ((n = ::read(canal[0], buffer, sizeof buffer)) > 0) saida.append(buffer, n);
    ::close(canal[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

inline const char* PYTHON_SISTEMA = "/usr/bin/python3";
inline std::string ScriptOraculo() { return std::string(QLT_SPREADSHEET_TESTS_DIR) + "/oraculo_xls.py"; }
