#include "site/url_host.h"

#include <gtest/gtest.h>

namespace vantrope {
namespace {

// The host is what the address reaches, however its other parts dress it.
TEST(UrlHostName, IsTheHostTheAddressReaches) {
  EXPECT_EQ(UrlHostName("http://127.0.0.1:8470/d/contact.cgi?l=EN"), "127.0.0.1");
  EXPECT_EQ(UrlHostName("https://Broker.example"), "Broker.example");
  EXPECT_EQ(UrlHostName("http://broker.example?next=http://other.example/"), "broker.example");
  EXPECT_EQ(UrlHostName("http://broker.example:8470@login.example/d/login.cgi"), "login.example");
  EXPECT_EQ(UrlHostName("http://[::1]:8470/d/login.cgi"), "[::1]");
  EXPECT_EQ(UrlHostName("about:blank"), "");
}

}  // namespace
}  // namespace vantrope
