// wx for the GUI test programs: started once for the whole run by a global test
// environment; a failed wx assert fails the test and wx logs go to stderr.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include <string>

// The folder of a fresh temporary directory for one test.
std::string PastaTemporaria(const std::string& nome);
