#pragma once

#include "export/dxfentities.h"

#include <QtGlobal>
#include <iterator>
#include <memory>
#include <vector>

// Model-space entities in the order they were added, kept in blocks of a fixed size:
// an append never moves the entities already held, and a drawing of any size is made
// of allocations small enough for the heap to reuse, never of one block that grows by
// copying (a large block is mapped afresh and every page of it faults on first touch).
class DxfEntityList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DxfEntity;
        using difference_type = std::ptrdiff_t;
        using pointer = const DxfEntity *;
        using reference = const DxfEntity &;

        const_iterator() = default;
        reference operator*() const { return (*m_list)[m_index]; }
        pointer operator->() const { return &(*m_list)[m_index]; }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const const_iterator &other) const { return m_index == other.m_index; }

    private:
        friend class DxfEntityList;
        const_iterator(const DxfEntityList *list, qsizetype index) : m_list(list), m_index(index) {}
        const DxfEntityList *m_list = nullptr;
        qsizetype m_index = 0;
    };

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    const DxfEntity &operator[](qsizetype i) const
    {
        return m_blocks[std::size_t(i / BlockSize)][std::size_t(i % BlockSize)];
    }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

    void append(DxfEntity &&entity)
    {
        if (m_blocks.empty() || m_blocks.back().size() == std::size_t(BlockSize)) {
            m_blocks.emplace_back();
            m_blocks.back().reserve(std::size_t(BlockSize));
        }
        m_blocks.back().push_back(std::move(entity));
        ++m_size;
    }

private:
    // Some 45 kB a block: well below the size from which the C library maps memory.
    static constexpr qsizetype BlockSize = 256;
    std::vector<std::vector<DxfEntity>> m_blocks;
    qsizetype m_size = 0;
};
