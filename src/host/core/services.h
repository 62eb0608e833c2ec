#pragma once
// The engine's services (progress store, ad service, input, audio, wall clock...) by type.
// The application provides them at start-up; tests provide their own fakes.

#include <cassert>
#include <typeindex>
#include <unordered_map>

namespace host {

class Services {
 public:
  template <class T>
  static void Provide(T* service) {
    map()[std::type_index(typeid(T))] = service;
  }
  template <class T>
  static T* Find() {
    auto it = map().find(std::type_index(typeid(T)));
    return it == map().end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  static T& Get() {
    T* service = Find<T>();
    assert(service && "service not provided");
    return *service;
  }
  static void Clear() { map().clear(); }

 private:
  static std::unordered_map<std::type_index, void*>& map() {
    static std::unordered_map<std::type_index, void*> instance;
    return instance;
  }
};

// Provides a service for the lifetime of a scope, restoring what was there before.
template <class T>
class ScopedService {
 public:
  explicit ScopedService(T* service) : previous_(Services::Find<T>()) { Services::Provide<T>(service); }
  ~ScopedService() { Services::Provide<T>(previous_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  T* previous_;
};

}  // namespace host
