#pragma once
// The parts of a zip container (a Word document) by name, for the tests
// that read what a writer put into one.

#include <zip.h>

#include <map>
#include <string>

namespace test_support {

inline std::map<std::string, std::string> ZipParts(const std::string& path) {
    std::map<std::string, std::string> parts;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) return parts;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
        if (file == nullptr) continue;
        std::string bytes(static_cast<size_t>(stat.size), '\0');
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        parts[stat.name] = bytes;
    }
    zip_close(archive);
    return parts;
}

}  // namespace test_support
