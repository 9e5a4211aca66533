/*
 * Checks the table that lets Java refer to native objects by number. A live object keeps one
 * non-zero number, and 0 stands for no object.
 */
#include "bridges/JavaHandles.h"

#include <gtest/gtest.h>

#include "engine/core/Values.h"

TEST(JavaHandlesTest, HandlesAreTableEntriesThatForgetGoneObjects) {
    JavaHandles& handles = JavaHandles::shared();
    eng::Ref<eng::String> item = eng::String::create("poke");
    const int handle = handles.handleFor(item);
    EXPECT_NE(handle, 0);
    EXPECT_EQ(handles.handleFor(item), handle) << "the same object keeps its number";
    EXPECT_EQ(handles.objectFor(handle).get(), item.get());
    // The number must not be the object's address cut down to an int.
    EXPECT_NE(handle, static_cast<int>(reinterpret_cast<intptr_t>(item.get())));
    EXPECT_EQ(handles.handleFor(nullptr), 0);
    EXPECT_EQ(handles.objectFor(0), nullptr);
    EXPECT_EQ(handles.objectFor(handle + 1000), nullptr) << "an unknown number finds nothing";

    eng::Ref<eng::String> other = eng::String::create("other");
    EXPECT_NE(handles.handleFor(other), handle);
    // Drops the sole strong reference, which shows that the table itself keeps nothing alive.
    item.reset();
    EXPECT_EQ(handles.objectFor(handle), nullptr) << "a gone object is not found again";
}
