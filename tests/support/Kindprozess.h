#pragma once
// Runs a piece of a test in a child process: as an ordinary user when the tests run
// as root (root may write any file, so permission faults only show for another user),
// or with a limit on file size, so that writes fail as on a full disk.

#include <functional>
#include <optional>

namespace quasaron::test {

struct Kindvorgaben {
    bool alsAndererNutzer = false;              // as user and group "nobody" when running as root
    std::optional<long> dateigroesseHoechstens; // bytes; writes beyond fail with EFBIG
};

inline Kindvorgaben AlsAndererNutzer() {
    Kindvorgaben v;
    v.alsAndererNutzer = true;
    return v;
}

inline Kindvorgaben VolleFestplatte(long bytes) {
    Kindvorgaben v;
    v.dateigroesseHoechstens = bytes;
    return v;
}

// The child's result: what f returned (0 to 255), or -1 when it did not end normally.
int ImKindprozess(const Kindvorgaben& vorgaben, const std::function<int()>& f);

} // namespace quasaron::test
