// Another program owning the display's CLIPBOARD, for tests whose paste must wait for it:
// tests/report_editor/dono_area_rtf.cpp, whose path the test target defines as
// QLT_DONO_AREA_RTF.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Another program owning the CLIPBOARD (tests/report_editor/dono_area_rtf.cpp) that never
// delivers the text, or dies when asked for it, or (given the text's file) delivers it only
// when told to (Responde), for as long as the object lives; Pediu() once it was asked for
// the text since the last Esquece().
class DonoMudo {
public:
    explicit DonoMudo(bool bMorre, const char* arquivoLento = nullptr) {
        int tubo[2], entrada[2];
        if (pipe(tubo) != 0 || pipe(entrada) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(tubo[1], 1);
            dup2(entrada[0], 0);
            close(tubo[0]);
            close(entrada[1]);
            if (arquivoLento)
                execl(QLT_DONO_AREA_RTF, QLT_DONO_AREA_RTF, "lento", arquivoLento,
                      static_cast<char*>(nullptr));
            else
                execl(QLT_DONO_AREA_RTF, QLT_DONO_AREA_RTF, bMorre ? "morre" : "mudo",
                      static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        close(entrada[0]);
        m_fd = tubo[0];
        m_entrada = entrada[1];
        m_bPronto = Le(10000).find("pronto") != std::string::npos;
        fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~DonoMudo() {
        Termina();
        if (m_fd >= 0) close(m_fd);
        if (m_entrada >= 0) close(m_entrada);
    }
    // A slow owner delivers the text asked for.
    void Responde() {
        if (m_entrada >= 0 && write(m_entrada, "\n", 1) != 1) ADD_FAILURE() << "owner gone";
    }
    bool Pronto() const { return m_bPronto; }
    bool Pediu() {
        m_bPediu = m_bPediu || Le(0).find("texto") != std::string::npos;
        return m_bPediu;
    }
    // Forgets the requests received so far. A read this process gave up earlier goes on in
    // GTK: when its owner never answered, GTK tries the next text format 30 s later, with
    // whichever program owns the clipboard then.
    void Esquece() {
        while (!Le(0).empty()) {}
        m_bPediu = false;
    }
    void Termina() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    std::string Le(int msEspera) {
        pollfd p{m_fd, POLLIN, 0};
        char buf[256];
        std::string lido;
        while (poll(&p, 1, msEspera) > 0) {
            const ssize_t n = read(m_fd, buf, sizeof buf);
            if (n <= 0) break;
            lido.append(buf, static_cast<std::size_t>(n));
            if (lido.find('\n') != std::string::npos) break;
        }
        return lido;
    }
    pid_t m_pid = -1;
    int m_fd = -1, m_entrada = -1;
    bool m_bPronto = false, m_bPediu = false;
};
