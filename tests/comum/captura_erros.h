// What the process writes on stderr while the capture lives (GTK's criticals and
// warnings go there), for tests that a window is laid out without complaints.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class CapturaErros {
public:
    explicit CapturaErros(const std::filesystem::path& arquivo) : m_arquivo(arquivo) {
        std::fflush(stderr);
        m_original = dup(2);
        std::FILE* f = std::fopen(arquivo.c_str(), "w");
        dup2(fileno(f), 2);
        std::fclose(f);
    }
    ~CapturaErros() { Termina(); }
    CapturaErros(const CapturaErros&) = delete;
    CapturaErros& operator=(const CapturaErros&) = delete;

    // Ends the capture (once) and returns what was written.
    std::string Termina() {
        if (m_original >= 0) {
            std::fflush(stderr);
            dup2(m_original, 2);
            close(m_original);
            m_original = -1;
        }
        std::ifstream f(m_arquivo);
        std::stringstream texto;
        texto << f.rdbuf();
        return texto.str();
    }

private:
    std::filesystem::path m_arquivo;
    int m_original = -1;
};
