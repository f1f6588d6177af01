// encrypt-data INPUT OUTPUT: writes the text of INPUT, encrypted under the build's key in the
// framing of the save files, to OUTPUT. The build packs data files with it.

#include <fstream>
#include <iostream>
#include <sstream>

#include "base/AtomicFile.h"
#include "records/Content.h"
#include "records/SecurityHelper.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: encrypt-data INPUT OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "encrypt-data: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!dt::ReplaceFileContent(argv[2], dt::SecurityHelper::AESEncrypt(text.str(), dt::Content::KEY),
                                &error)) {
        std::cerr << "encrypt-data: " << error << "\n";
        return 1;
    }
    return 0;
}
