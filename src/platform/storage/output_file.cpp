#include "platform/storage/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/safe_open.h"

namespace rt {
namespace {

bool Fail(const std::string& path, const std::string& why, std::string* error) {
    if (error) *error = "cannot write " + path + ": " + why;
    return false;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool CheckOutputPath(const std::string& path, std::string* error) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (std::string problem = OutputKindProblem(path); !problem.empty())
            return Fail(path, problem, error);
        if (::access(path.c_str(), W_OK) != 0) return Fail(path, std::strerror(errno), error);
        return true;
    }
    if (errno != ENOENT) return Fail(path, std::strerror(errno), error);
    const std::string folder = FolderOf(path);
    if (::stat(folder.c_str(), &st) != 0) return Fail(path, "no folder " + folder, error);
    if (!S_ISDIR(st.st_mode)) return Fail(path, folder + " is not a folder", error);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return Fail(path, std::strerror(errno), error);
    return true;
}

bool WriteOutputFile(const std::string& path, const std::string& bytes, std::string* error) {
    OutputStream out;
    if (!out.Open(path, error)) return false;
    out.Write(bytes);
    return out.Close(error);
}

bool OutputStream::Open(const std::string& path, std::string* error) {
    Close(nullptr);
    path_ = path;
    error_.clear();
    std::string why;
    const int fd = OpenOutputFile(path, &why);
    if (fd < 0) return Fail(path, why, error);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        why = std::strerror(errno);
        ::close(fd);
        return Fail(path, why, error);
    }
    return true;
}

void OutputStream::Write(const std::string& text) {
    // After the first failure later pieces are dropped, so the original reason survives.
    if (!file_ || !error_.empty()) return;
    // Flushing each piece brings a full disk to light here, while errno still belongs to this
    // write.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
        error_ = std::strerror(errno);
}

bool OutputStream::Close(std::string* error) {
    // Nothing open counts as success, so a second Close returns true even if the first reported a
    // failure.
    if (!file_) return true;
    if (std::fclose(file_) != 0 && error_.empty()) error_ = std::strerror(errno);
    // fclose ends the stream even when it fails, so the pointer must not be used again.
    file_ = nullptr;
    if (error_.empty()) return true;
    return Fail(path_, error_, error);
}

}  // namespace rt
