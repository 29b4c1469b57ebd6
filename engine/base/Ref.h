#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of every object that is shared through Ref handles. Create one with make<T>(), never on the stack.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <class T>
    friend class Ref;

    void retain() const;
    void release() const;

    // Starts at one, which make() takes over, so that a constructor may hand out handles to its own object.
    mutable int m_count = 1;
};

/// A counted handle: the object lives as long as any handle to it does. Plain pointers only observe.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* object) : m_object(object)
    {
        if (m_object)
            static_cast<const RefCounted*>(m_object)->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(Ref<U> other) : m_object(std::exchange(other.m_object, nullptr))
    {}
    ~Ref()
    {
        if (m_object)
            static_cast<const RefCounted*>(m_object)->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    template <class... Args>
    static Ref create(Args&&... args)
    {
        Ref handle;
        handle.m_object = new T(std::forward<Args>(args)...);
        return handle;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    template <class U>
    friend class Ref;

    T* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    return Ref<T>::create(std::forward<Args>(args)...);
}

} // namespace engine
