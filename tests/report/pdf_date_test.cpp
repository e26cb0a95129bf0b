// The PDF's creation date replaced by the program's own: a date as long as the one
// written or shorter is padded in place, a longer one moves the objects after it
// and the cross-reference table follows them.
#include "report/pdf_date.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace fundolo::report {
namespace {

// A small PDF as the writer lays one out: the information dictionary first, the
// other objects after it, a classic cross-reference table and startxref.
std::string MakePdf(const std::string& date) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  const std::vector<std::string> objects = {
      "1 0 obj\n<<\n/Creator (x)\n/CreationDate (" + date + ")\n>>\nendobj\n",
      "2 0 obj\n<< /Type /Catalog /Pages 3 0 R >>\nendobj\n",
      "3 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"};
  for (const auto& o : objects) {
    offsets.push_back(pdf.size());
    pdf += o;
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 4\n0000000000 65535 f \n";
  for (std::size_t o : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", o);
    pdf += entry;
  }
  pdf += "trailer\n<<\n/Size 4\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// Every in-use entry of the table points at "N 0 obj", and startxref at "xref".
void ExpectConsistent(const std::string& pdf) {
  const std::size_t xref = pdf.rfind("\nxref\n") + 1;
  const std::size_t start = pdf.rfind("startxref\n") + 10;
  EXPECT_EQ(std::stoul(pdf.substr(start)), xref);
  for (int n = 1; n <= 3; ++n) {
    const std::size_t entry = xref + 10 + 20 * n;
    const std::size_t offset = std::stoul(pdf.substr(entry, 10));
    const std::string object = std::to_string(n) + " 0 obj";
    EXPECT_EQ(pdf.compare(offset, object.size(), object), 0) << "object " << n;
  }
}

TEST(PdfCreationDate, ReplacedInPlaceOrMovedWithTheTable) {
  struct Case {
    const char* written;
    const char* ours;
  } cases[] = {
      {"D:20270104040923+09'00'", "D:20260405180507+09'00'"},  // the same length
      {"D:20270104040923+09'00'", "D:20260405090507Z"},        // shorter: padded
      {"D:20270104040923Z", "D:20260405180507+09'00'"},        // longer: moved
  };
  for (const auto& c : cases) {
    std::string pdf = MakePdf(c.written);
    const std::size_t size = pdf.size();
    ASSERT_TRUE(SetPdfCreationDate(pdf, c.ours)) << c.written;
    EXPECT_NE(pdf.find(std::string("/CreationDate (") + c.ours + ")"), std::string::npos);
    EXPECT_EQ(pdf.find(c.written), std::string::npos);
    if (std::string(c.ours).size() <= std::string(c.written).size()) {
      EXPECT_EQ(pdf.size(), size);
    }
    ExpectConsistent(pdf);
  }
}

TEST(PdfCreationDate, AFileItCannotFollowIsLeftAsItWas) {
  for (std::string pdf : {std::string("%PDF-1.4\nno info\n"),
                          MakePdf("D:1Z").substr(0, 60)}) {  // cut before its table
    const std::string before = pdf;
    EXPECT_FALSE(SetPdfCreationDate(pdf, "D:20260405180507+09'00'"));
    EXPECT_EQ(pdf, before);
  }
}

}  // namespace
}  // namespace fundolo::report
