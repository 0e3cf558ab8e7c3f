# SPDX-License-Identifier: MIT
# -*- coding: utf-8 -*-
# The options every module of the collection takes to reach its meters.
from __future__ import absolute_import, division, print_function

__metaclass__ = type


class ModuleDocFragment(object):
    DOCUMENTATION = r'''
options:
  baud:
    description: The serial line's baud rate (of every meter the task names).
    type: int
    default: 9600
  cli:
    description:
      - The C(quillspan-cli) program to run. Without it, the environment
        variable C(QUILLSPAN_CLI), then the managed machine's C(PATH).
    type: path
'''

    # One meter, named by its port.
    ONE_METER = r'''
options:
  port:
    description:
      - The meter's serial device on the managed machine or its device server
        (C(rfc2217://HOST:PORT), C(socket://HOST:PORT)).
    type: str
    required: true
'''
