#pragma once
// An unnamed temporary file that holds a batch run's output until the run
// has gone through: a failing row then leaves nothing on stdout, and the
// output takes no memory however long the batch file is.

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

namespace cli {

class Spool {
public:
    Spool();
    ~Spool();
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    // False once creating the file or a write has failed; Failure() says why.
    bool Ok() const { return file_ != nullptr && error_ == 0; }
    std::string Failure() const;

    void Write(std::string_view text);

    // Copies everything written to out; stops as soon as out fails.
    void CopyTo(std::ostream& out);

private:
    std::FILE* file_ = nullptr;
    int error_ = 0;
};

}  // namespace cli
