#pragma once
// fundolo-cli project: the batch commands on the lines of a house project
// (project/project_file.h), in the project's order.
//   project check|recalc|book|list PROJECT [OPTION]...
//   project add PROJECT FILE... [--label TEXT]
#include <iosfwd>
#include <string>
#include <vector>

namespace fundolo::batch {

// check, recalc and book: the command on the project's files, with its outputs
// and exit statuses; list: one line per line of the project with the same
// statuses as check; add: 0 when every file was added, 1 when one was already
// in the project, 2 when a file is no data file or the project cannot be read or
// written, and for a usage error (nothing is written then).
int RunProjectCommand(std::vector<std::string> args, std::ostream& out, std::ostream& err);

}  // namespace fundolo::batch
