#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

/// Thrown by `Ref<T>::operator->` on an empty or dead reference.
class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Shared liveness flag of one engine object; outlives the object for the refs that hold it.
struct LifeToken {
    bool alive = true;
};

/// Base of everything the engine destroys: entities and components. Not copyable.
class Object {
  public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once the object has been destroyed (end of the frame of its `Destroy`).
    bool IsAlive() const { return token_->alive; }
    /// The liveness flag that refs share.
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

  protected:
    void MarkDead() { token_->alive = false; }

  private:
    std::shared_ptr<LifeToken> token_;
};

/// A weak, liveness-checked handle to an entity or component. `if (ref)` is the liveness test;
/// `->` and `*` on a dead or empty ref throw MissingReferenceError.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), token_(object ? object->Token() : nullptr) {}
    Ref(T& object) : ptr_(&object), token_(object.Token()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Raw()), token_(other.TokenPtr()) {}

    /// True while the referenced object lives.
    bool Alive() const { return ptr_ && token_ && token_->alive; }
    explicit operator bool() const { return Alive(); }
    /// The object, or nullptr when empty or dead.
    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    /// Drops the reference.
    void Reset() { *this = Ref(); }

    /// Downcast; empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    /// Same object (alive or not).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(ptr_) == static_cast<const void*>(o.Raw()) &&
               (ptr_ == nullptr || token_ == o.TokenPtr());
    }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return !Alive(); }

    /// The stored pointer, whether alive or not; for comparisons and containers only.
    T* Raw() const { return ptr_; }
    const std::shared_ptr<LifeToken>& TokenPtr() const { return token_; }

  private:
    T& Checked() const {
        if (!ptr_) throw MissingReferenceError("The reference is not set (empty Ref).");
        if (!token_ || !token_->alive)
            throw MissingReferenceError(
                "The object has been destroyed but is still being accessed.");
        return *ptr_;
    }
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

/// Demangled dynamic type name of an object, for log lines.
std::string TypeNameOf(const Object& object);

}  // namespace platform
