#include "app/shell/ByteArrays.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(ByteArraysTest, ArrayHasDataOnceAllocated)
{
    QByteArray data;
    EXPECT_FALSE(ArrayHasData(data));
    data = QByteArray("\x89PNG", 4);
    EXPECT_TRUE(ArrayHasData(data));
    data.clear();
    EXPECT_FALSE(ArrayHasData(data));
    EXPECT_TRUE(ArrayHasData(QByteArray("")));
}

} // namespace KV_UNITY_ID
