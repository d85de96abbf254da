// The block table of docs/models.md names every block the board gives a model.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "composition/board.h"

namespace nwsim {
namespace {

// The first column of the table headed "| Block | Model |", without hyphens.
std::vector<std::string> documented_blocks() {
    std::ifstream in(NW_MODELS_DOC);
    std::vector<std::string> blocks;
    bool in_table = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("| Block | Model |")) {
            in_table = true;
        } else if (in_table && !line.starts_with("|")) {
            break;
        } else if (in_table) {
            std::string cell = line.substr(1, line.find('|', 1) - 1);
            std::erase(cell, '-');
            blocks.push_back(cell);
        }
    }
    return blocks;
}

TEST(BoardDocs, EveryModelledBlockIsInTheModelsTable) {
    const std::vector<std::string> blocks = documented_blocks();
    ASSERT_FALSE(blocks.empty()) << "no block table in " << NW_MODELS_DOC;
    for (const BoardEntry &entry : board()) {
        // Instances of one block share a row ("UART0, UART1, UART2", "PWM0 ... PWM5").
        std::string name = entry.instance;
        while (std::isdigit(static_cast<unsigned char>(name.back()))) {
            name.pop_back();
        }
        bool found = false;
        for (const std::string &cell : blocks) {
            found = found || cell.find(" " + name) != std::string::npos;
        }
        EXPECT_TRUE(found) << entry.instance << " has no row in the block table";
    }
}

}  // namespace
}  // namespace nwsim
