/*
 * Lowers the process's soft file-size limit and ignores SIGXFSZ, which would otherwise end the
 * process at such a write.
 */
#include "Tests/Support/FullDisk.h"

#include <csignal>

namespace Kelvara::tolvane {

FullDisk::FullDisk(rlim_t room) : formerHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &former);
    // The hard limit stays as it was, since an unprivileged process could not raise it again.
    const rlimit limit{room, former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, formerHandler);
}

}  // namespace Kelvara::tolvane
