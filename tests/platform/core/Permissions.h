#pragma once
// Makes file permission bits bind in tests that run as root.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

/// While alive, the calling thread loses the capabilities that let root read and write past
/// permission bits (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so a chmod 000 file or a chmod 555
/// folder fails with the kernel's own EACCES, as for any player. They stay permitted and come
/// back at destruction. Without root it changes nothing: the bits already bind.
class PermissionBitsBind {
  public:
    PermissionBitsBind() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionBitsBind() {
        if (active_) ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionBitsBind(const PermissionBitsBind&) = delete;
    PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;

    /// True when a chmod 000 file cannot be opened by this thread: root without the overrides,
    /// or an ordinary user.
    static bool Binds() { return ::geteuid() != 0 || Lowered(); }

  private:
    static bool Lowered() {
        __user_cap_header_struct h{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct d[2] = {};
        if (::syscall(SYS_capget, &h, d) != 0) return false;
        return (d[0].effective & (1u << CAP_DAC_OVERRIDE)) == 0 &&
               (d[0].effective & (1u << CAP_DAC_READ_SEARCH)) == 0;
    }

    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2] = {};
    bool active_ = false;
};

}  // namespace testing_support
