/*
 * Writes the body to a temporary file, runs a Python script on it and returns what the script
 * prints.
 */
#include "platform_clients/testing/PythonThriftReader.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/testing/TempFolder.h"

namespace platform_clients::testing {

std::string DecodeLoginWithPython(const std::string& thriftFile, const std::string& body) {
    const engine::TempFolder folder("python-thrift");
    const std::filesystem::path bodyFile = folder / "login-body.bin";
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the script starts.
    std::ofstream(bodyFile, std::ios::binary) << body;
    const std::string command = std::string("/usr/bin/python3 ") + QUENDLE_PLATFORM_CLIENTS_TESTING_DIR +
                                "/decode_login.py " + thriftFile + " " + bodyFile.string() + " 2>&1";
    std::string output;
    // If the pipe cannot be opened, the result is an empty string.
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk{};
        std::size_t read = 0;
        while ((read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
            output.append(chunk.data(), read);
        }
        ::pclose(pipe);
    }
    return output;
}

}  // namespace platform_clients::testing
