// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class PastaTemporaria {
public:
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "qltXXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the template
        // must sit in a writable buffer such as this string's data.
        m_pasta = ::mkdtemp(modelo.data());
    }
    ~PastaTemporaria() {
        std::error_code ec;
        // Gives the owner full rights on the folder again first, so that remove_all can enter it
        // even after a test took them away; errors go to ec so the destructor never throws.
        std::filesystem::permissions(m_pasta, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_pasta, ec);
    }
    std::filesystem::path operator/(const std::string& nome) const { return m_pasta / nome; }
    const std::filesystem::path& Caminho() const { return m_pasta; }

private:
    std::filesystem::path m_pasta;
};
