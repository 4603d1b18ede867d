#include "report/render/zip_package.h"

#include <zip.h>

namespace report::detail {
namespace {

std::string ReasonOf(zip_error_t* error) {
    const std::string reason = zip_error_strerror(error);
    zip_error_fini(error);
    return reason;
}

// The bytes that libzip wrote into the buffer source.
std::optional<std::string> ReadSource(zip_source_t* source, std::string& bytes) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(source) < 0) {
        return ReasonOf(zip_source_error(source));
    }
    bytes.assign(static_cast<size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return ReasonOf(zip_source_error(source));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ZipEntries(const std::vector<ZipEntry>& entries, std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (source == nullptr) return ReasonOf(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(source);
        return ReasonOf(&error);
    }
    // The source outlives the archive: its bytes are read after zip_close.
    zip_source_keep(source);

    std::optional<std::string> failure;
    for (const ZipEntry& entry : entries) {
        // The entries' bytes stay alive until zip_close reads them.
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (data == nullptr ||
            zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
            if (data != nullptr) zip_source_free(data);
            failure = entry.name + "：" + zip_strerror(archive);
            break;
        }
    }
    if (!failure && zip_close(archive) < 0) failure = zip_strerror(archive);
    if (failure) {
        zip_discard(archive);
        zip_source_free(source);
        return failure;
    }
    failure = ReadSource(source, bytes);
    zip_source_free(source);
    return failure;
}

}  // namespace report::detail
