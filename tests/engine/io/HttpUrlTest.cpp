/*
 * Runs HttpUrl::IsHttpsOrLoopback over a table of URLs: https is accepted, plain http only when
 * the host itself is loopback.
 */
#include <gtest/gtest.h>

#include "engine/io/HttpUrl.hpp"

using engine::HttpUrl;

namespace {

TEST(HttpUrlTest, GrantsGoOnlyOverHttpsOrToALoopbackHost) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (Case c : {Case{"https://gift.example.com/api", true}, Case{"HTTPS://gift.example.com", true},
                 Case{"http://127.0.0.1:8080/api", true}, Case{"http://127.9.8.7/", true},
                 Case{"http://localhost:5000/x", true}, Case{"http://LocalHost/", true}, Case{"http://[::1]:81/", true},
                 Case{"http://user@127.0.0.1/", true}, Case{"http://gift.example.com/api", false},
                 Case{"http://128.0.0.1/", false}, Case{"http://127.0.0.1.evil.com/", false},
                 Case{"http://127.0.0/", false}, Case{"http://127.0.0.256/", false},
                 Case{"http://127.0.0.1@evil.com/", false}, Case{"http://evil.com#@127.0.0.1", false},
                 Case{"http://evil.com\\@127.0.0.1/", false}, Case{"http://localhost.evil.com/", false},
                 Case{"http://[::2]/", false}, Case{"ftp://127.0.0.1/", false}, Case{"", false},
                 Case{"http://127.0.0.1 /", false}}) {
    EXPECT_EQ(HttpUrl::IsHttpsOrLoopback(c.url), c.allowed) << c.url;
  }
}

}  // namespace
