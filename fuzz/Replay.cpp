#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Runs the target once on each file named, and on each file of each folder named, in name order:
// the fuzzers' corpus and every input that once failed, through the ordinary build.
int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const fs::directory_entry &entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::is_regular_file(argv[i])) {
            inputs.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "No input at %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path &input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        // The path's own characters are wide on Windows; the input's name is printed as UTF-8.
        std::printf("%s\n", reinterpret_cast<const char *>(input.u8string().c_str()));
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("Replayed %zu inputs\n", inputs.size());
#if defined(__SANITIZE_ADDRESS__)
    // libFuzzer looks for leaks between inputs, while the application and its font caches live;
    // the sanitized build looks at that moment too, not only at exit when Qt has freed them.
    if (__lsan_do_recoverable_leak_check() != 0)
        return 1;
#endif
    return inputs.empty() ? 1 : 0;
}
