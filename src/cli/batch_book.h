#pragma once
// fundolo-cli book FILE... -o OUT.pdf [--title TEXT] [--sort name]: the calculation
// document of a whole house in one PDF (book/book_pages.h).
#include <iosfwd>
#include <string>
#include <vector>

namespace fundolo::batch {

// 0 when every check of every file passes, 1 when one fails or a file needs
// recalculating, 2 when a file could not be read, the PDF could not be written,
// or for a usage error.
// `coverLines` go on the cover below the title (a project's house).
int RunBookCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err,
                   const std::vector<std::string>& coverLines = {});

}  // namespace fundolo::batch
