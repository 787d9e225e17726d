// A test-only preload library: a name lookup of any host under ".invalid" never answers, as behind
// a resolver that has gone silent; every other lookup goes to the C library.
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <cstring>

namespace {

bool Hangs(const char* node) {
  constexpr const char kSuffix[] = ".invalid";
  size_t length = node ? std::strlen(node) : 0, suffix = sizeof kSuffix - 1;
  return length > suffix && std::strcmp(node + length - suffix, kSuffix) == 0;
}

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  while (Hangs(node)) pause();
  using Real = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return real(node, service, hints, result);
}
