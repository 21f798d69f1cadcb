// Runs part of a test in a child process (another user's, a killed one's).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

// Runs f in a child process and returns its result (0..255), -1 when it did not exit.
template <class F> int EmOutroProcesso(F f) {
    const pid_t filho = ::fork();
    if (filho == 0) ::_exit(f());
    int status = 0;
    ::waitpid(filho, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
