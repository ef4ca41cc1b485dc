
REM You have directed Framewise to create a batch file (big.bat) that will
REM update an include file (big.inc) that you have referenced in your POV 
REM file (big.pov).	The resolution you have chosen is 1024 by 768.
REM Parameters +a0.30 +q9 +v  +x have been set.



REM   You have directed Framewise to render 1001 frames, starting at frame 1.
REM   2 variable(s) will be referenced:


REM    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
REM    Name     Frame	 Value	Frame	Value	Frame   Value    Value

REM	X	  1	  0.00	 1000	 10.00	 0	 0.00	 0.01

REM	W	  1	  0.00	 1001	 0.00	 501	 1.00	 0.00

rem Frame Number ----* 1
echo #declare X = 0.00 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG000.TGA 

rem Frame Number ----* 2
echo #declare X = 0.01 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG001.TGA 

rem Frame Number ----* 3
echo #declare X = 0.02 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG002.TGA 

rem Frame Number ----* 4
echo #declare X = 0.03 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG003.TGA 

rem Frame Number ----* 5
echo #declare X = 0.04 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG004.TGA 

rem Frame Number ----* 6
echo #declare X = 0.05 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG005.TGA 

rem Frame Number ----* 7
echo #declare X = 0.06 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG006.TGA 

rem Frame Number ----* 8
echo #declare X = 0.07 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG007.TGA 

rem Frame Number ----* 9
echo #declare X = 0.08 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG008.TGA 

rem Frame Number ----* 10
echo #declare X = 0.09 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG009.TGA 

rem Frame Number ----* 11
echo #declare X = 0.10 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG010.TGA 

rem Frame Number ----* 12
echo #declare X = 0.11 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG011.TGA 

rem Frame Number ----* 13
echo #declare X = 0.12 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG012.TGA 

rem Frame Number ----* 14
echo #declare X = 0.13 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG013.TGA 

rem Frame Number ----* 15
echo #declare X = 0.14 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG014.TGA 

rem Frame Number ----* 16
echo #declare X = 0.15 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG015.TGA 

rem Frame Number ----* 17
echo #declare X = 0.16 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG016.TGA 

rem Frame Number ----* 18
echo #declare X = 0.17 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG017.TGA 

rem Frame Number ----* 19
echo #declare X = 0.18 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG018.TGA 

rem Frame Number ----* 20
echo #declare X = 0.19 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG019.TGA 

rem Frame Number ----* 21
echo #declare X = 0.20 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG020.TGA 

rem Frame Number ----* 22
echo #declare X = 0.21 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG021.TGA 

rem Frame Number ----* 23
echo #declare X = 0.22 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG022.TGA 

rem Frame Number ----* 24
echo #declare X = 0.23 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG023.TGA 

rem Frame Number ----* 25
echo #declare X = 0.24 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG024.TGA 

rem Frame Number ----* 26
echo #declare X = 0.25 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG025.TGA 

rem Frame Number ----* 27
echo #declare X = 0.26 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG026.TGA 

rem Frame Number ----* 28
echo #declare X = 0.27 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG027.TGA 

rem Frame Number ----* 29
echo #declare X = 0.28 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG028.TGA 

rem Frame Number ----* 30
echo #declare X = 0.29 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG029.TGA 

rem Frame Number ----* 31
echo #declare X = 0.30 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG030.TGA 

rem Frame Number ----* 32
echo #declare X = 0.31 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG031.TGA 

rem Frame Number ----* 33
echo #declare X = 0.32 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG032.TGA 

rem Frame Number ----* 34
echo #declare X = 0.33 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG033.TGA 

rem Frame Number ----* 35
echo #declare X = 0.34 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG034.TGA 

rem Frame Number ----* 36
echo #declare X = 0.35 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG035.TGA 

rem Frame Number ----* 37
echo #declare X = 0.36 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG036.TGA 

rem Frame Number ----* 38
echo #declare X = 0.37 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG037.TGA 

rem Frame Number ----* 39
echo #declare X = 0.38 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG038.TGA 

rem Frame Number ----* 40
echo #declare X = 0.39 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG039.TGA 

rem Frame Number ----* 41
echo #declare X = 0.40 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG040.TGA 

rem Frame Number ----* 42
echo #declare X = 0.41 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG041.TGA 

rem Frame Number ----* 43
echo #declare X = 0.42 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG042.TGA 

rem Frame Number ----* 44
echo #declare X = 0.43 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG043.TGA 

rem Frame Number ----* 45
echo #declare X = 0.44 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG044.TGA 

rem Frame Number ----* 46
echo #declare X = 0.45 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG045.TGA 

rem Frame Number ----* 47
echo #declare X = 0.46 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG046.TGA 

rem Frame Number ----* 48
echo #declare X = 0.47 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG047.TGA 

rem Frame Number ----* 49
echo #declare X = 0.48 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG048.TGA 

rem Frame Number ----* 50
echo #declare X = 0.49 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG049.TGA 

rem Frame Number ----* 51
echo #declare X = 0.50 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG050.TGA 

rem Frame Number ----* 52
echo #declare X = 0.51 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG051.TGA 

rem Frame Number ----* 53
echo #declare X = 0.52 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG052.TGA 

rem Frame Number ----* 54
echo #declare X = 0.53 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG053.TGA 

rem Frame Number ----* 55
echo #declare X = 0.54 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG054.TGA 

rem Frame Number ----* 56
echo #declare X = 0.55 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG055.TGA 

rem Frame Number ----* 57
echo #declare X = 0.56 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG056.TGA 

rem Frame Number ----* 58
echo #declare X = 0.57 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG057.TGA 

rem Frame Number ----* 59
echo #declare X = 0.58 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG058.TGA 

rem Frame Number ----* 60
echo #declare X = 0.59 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG059.TGA 

rem Frame Number ----* 61
echo #declare X = 0.60 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG060.TGA 

rem Frame Number ----* 62
echo #declare X = 0.61 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG061.TGA 

rem Frame Number ----* 63
echo #declare X = 0.62 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG062.TGA 

rem Frame Number ----* 64
echo #declare X = 0.63 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG063.TGA 

rem Frame Number ----* 65
echo #declare X = 0.64 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG064.TGA 

rem Frame Number ----* 66
echo #declare X = 0.65 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG065.TGA 

rem Frame Number ----* 67
echo #declare X = 0.66 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG066.TGA 

rem Frame Number ----* 68
echo #declare X = 0.67 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG067.TGA 

rem Frame Number ----* 69
echo #declare X = 0.68 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG068.TGA 

rem Frame Number ----* 70
echo #declare X = 0.69 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG069.TGA 

rem Frame Number ----* 71
echo #declare X = 0.70 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG070.TGA 

rem Frame Number ----* 72
echo #declare X = 0.71 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG071.TGA 

rem Frame Number ----* 73
echo #declare X = 0.72 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG072.TGA 

rem Frame Number ----* 74
echo #declare X = 0.73 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG073.TGA 

rem Frame Number ----* 75
echo #declare X = 0.74 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG074.TGA 

rem Frame Number ----* 76
echo #declare X = 0.75 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG075.TGA 

rem Frame Number ----* 77
echo #declare X = 0.76 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG076.TGA 

rem Frame Number ----* 78
echo #declare X = 0.77 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG077.TGA 

rem Frame Number ----* 79
echo #declare X = 0.78 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG078.TGA 

rem Frame Number ----* 80
echo #declare X = 0.79 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG079.TGA 

rem Frame Number ----* 81
echo #declare X = 0.80 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG080.TGA 

rem Frame Number ----* 82
echo #declare X = 0.81 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG081.TGA 

rem Frame Number ----* 83
echo #declare X = 0.82 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG082.TGA 

rem Frame Number ----* 84
echo #declare X = 0.83 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG083.TGA 

rem Frame Number ----* 85
echo #declare X = 0.84 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG084.TGA 

rem Frame Number ----* 86
echo #declare X = 0.85 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG085.TGA 

rem Frame Number ----* 87
echo #declare X = 0.86 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG086.TGA 

rem Frame Number ----* 88
echo #declare X = 0.87 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG087.TGA 

rem Frame Number ----* 89
echo #declare X = 0.88 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG088.TGA 

rem Frame Number ----* 90
echo #declare X = 0.89 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG089.TGA 

rem Frame Number ----* 91
echo #declare X = 0.90 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG090.TGA 

rem Frame Number ----* 92
echo #declare X = 0.91 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG091.TGA 

rem Frame Number ----* 93
echo #declare X = 0.92 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG092.TGA 

rem Frame Number ----* 94
echo #declare X = 0.93 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG093.TGA 

rem Frame Number ----* 95
echo #declare X = 0.94 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG094.TGA 

rem Frame Number ----* 96
echo #declare X = 0.95 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG095.TGA 

rem Frame Number ----* 97
echo #declare X = 0.96 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG096.TGA 

rem Frame Number ----* 98
echo #declare X = 0.97 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG097.TGA 

rem Frame Number ----* 99
echo #declare X = 0.98 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG098.TGA 

rem Frame Number ----* 100
echo #declare X = 0.99 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG099.TGA 

rem Frame Number ----* 101
echo #declare X = 1.00 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG100.TGA 

rem Frame Number ----* 102
echo #declare X = 1.01 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG101.TGA 

rem Frame Number ----* 103
echo #declare X = 1.02 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG102.TGA 

rem Frame Number ----* 104
echo #declare X = 1.03 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG103.TGA 

rem Frame Number ----* 105
echo #declare X = 1.04 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG104.TGA 

rem Frame Number ----* 106
echo #declare X = 1.05 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG105.TGA 

rem Frame Number ----* 107
echo #declare X = 1.06 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG106.TGA 

rem Frame Number ----* 108
echo #declare X = 1.07 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG107.TGA 

rem Frame Number ----* 109
echo #declare X = 1.08 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG108.TGA 

rem Frame Number ----* 110
echo #declare X = 1.09 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG109.TGA 

rem Frame Number ----* 111
echo #declare X = 1.10 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG110.TGA 

rem Frame Number ----* 112
echo #declare X = 1.11 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG111.TGA 

rem Frame Number ----* 113
echo #declare X = 1.12 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG112.TGA 

rem Frame Number ----* 114
echo #declare X = 1.13 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG113.TGA 

rem Frame Number ----* 115
echo #declare X = 1.14 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG114.TGA 

rem Frame Number ----* 116
echo #declare X = 1.15 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG115.TGA 

rem Frame Number ----* 117
echo #declare X = 1.16 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG116.TGA 

rem Frame Number ----* 118
echo #declare X = 1.17 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG117.TGA 

rem Frame Number ----* 119
echo #declare X = 1.18 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG118.TGA 

rem Frame Number ----* 120
echo #declare X = 1.19 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG119.TGA 

rem Frame Number ----* 121
echo #declare X = 1.20 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG120.TGA 

rem Frame Number ----* 122
echo #declare X = 1.21 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG121.TGA 

rem Frame Number ----* 123
echo #declare X = 1.22 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG122.TGA 

rem Frame Number ----* 124
echo #declare X = 1.23 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG123.TGA 

rem Frame Number ----* 125
echo #declare X = 1.24 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG124.TGA 

rem Frame Number ----* 126
echo #declare X = 1.25 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG125.TGA 

rem Frame Number ----* 127
echo #declare X = 1.26 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG126.TGA 

rem Frame Number ----* 128
echo #declare X = 1.27 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG127.TGA 

rem Frame Number ----* 129
echo #declare X = 1.28 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG128.TGA 

rem Frame Number ----* 130
echo #declare X = 1.29 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG129.TGA 

rem Frame Number ----* 131
echo #declare X = 1.30 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG130.TGA 

rem Frame Number ----* 132
echo #declare X = 1.31 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG131.TGA 

rem Frame Number ----* 133
echo #declare X = 1.32 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG132.TGA 

rem Frame Number ----* 134
echo #declare X = 1.33 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG133.TGA 

rem Frame Number ----* 135
echo #declare X = 1.34 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG134.TGA 

rem Frame Number ----* 136
echo #declare X = 1.35 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG135.TGA 

rem Frame Number ----* 137
echo #declare X = 1.36 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG136.TGA 

rem Frame Number ----* 138
echo #declare X = 1.37 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG137.TGA 

rem Frame Number ----* 139
echo #declare X = 1.38 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG138.TGA 

rem Frame Number ----* 140
echo #declare X = 1.39 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG139.TGA 

rem Frame Number ----* 141
echo #declare X = 1.40 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG140.TGA 

rem Frame Number ----* 142
echo #declare X = 1.41 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG141.TGA 

rem Frame Number ----* 143
echo #declare X = 1.42 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG142.TGA 

rem Frame Number ----* 144
echo #declare X = 1.43 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG143.TGA 

rem Frame Number ----* 145
echo #declare X = 1.44 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG144.TGA 

rem Frame Number ----* 146
echo #declare X = 1.45 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG145.TGA 

rem Frame Number ----* 147
echo #declare X = 1.46 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG146.TGA 

rem Frame Number ----* 148
echo #declare X = 1.47 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG147.TGA 

rem Frame Number ----* 149
echo #declare X = 1.48 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG148.TGA 

rem Frame Number ----* 150
echo #declare X = 1.49 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG149.TGA 

rem Frame Number ----* 151
echo #declare X = 1.50 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG150.TGA 

rem Frame Number ----* 152
echo #declare X = 1.51 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG151.TGA 

rem Frame Number ----* 153
echo #declare X = 1.52 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG152.TGA 

rem Frame Number ----* 154
echo #declare X = 1.53 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG153.TGA 

rem Frame Number ----* 155
echo #declare X = 1.54 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG154.TGA 

rem Frame Number ----* 156
echo #declare X = 1.55 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG155.TGA 

rem Frame Number ----* 157
echo #declare X = 1.56 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG156.TGA 

rem Frame Number ----* 158
echo #declare X = 1.57 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG157.TGA 

rem Frame Number ----* 159
echo #declare X = 1.58 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG158.TGA 

rem Frame Number ----* 160
echo #declare X = 1.59 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG159.TGA 

rem Frame Number ----* 161
echo #declare X = 1.60 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG160.TGA 

rem Frame Number ----* 162
echo #declare X = 1.61 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG161.TGA 

rem Frame Number ----* 163
echo #declare X = 1.62 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG162.TGA 

rem Frame Number ----* 164
echo #declare X = 1.63 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG163.TGA 

rem Frame Number ----* 165
echo #declare X = 1.64 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG164.TGA 

rem Frame Number ----* 166
echo #declare X = 1.65 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG165.TGA 

rem Frame Number ----* 167
echo #declare X = 1.66 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG166.TGA 

rem Frame Number ----* 168
echo #declare X = 1.67 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG167.TGA 

rem Frame Number ----* 169
echo #declare X = 1.68 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG168.TGA 

rem Frame Number ----* 170
echo #declare X = 1.69 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG169.TGA 

rem Frame Number ----* 171
echo #declare X = 1.70 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG170.TGA 

rem Frame Number ----* 172
echo #declare X = 1.71 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG171.TGA 

rem Frame Number ----* 173
echo #declare X = 1.72 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG172.TGA 

rem Frame Number ----* 174
echo #declare X = 1.73 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG173.TGA 

rem Frame Number ----* 175
echo #declare X = 1.74 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG174.TGA 

rem Frame Number ----* 176
echo #declare X = 1.75 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG175.TGA 

rem Frame Number ----* 177
echo #declare X = 1.76 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG176.TGA 

rem Frame Number ----* 178
echo #declare X = 1.77 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG177.TGA 

rem Frame Number ----* 179
echo #declare X = 1.78 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG178.TGA 

rem Frame Number ----* 180
echo #declare X = 1.79 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG179.TGA 

rem Frame Number ----* 181
echo #declare X = 1.80 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG180.TGA 

rem Frame Number ----* 182
echo #declare X = 1.81 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG181.TGA 

rem Frame Number ----* 183
echo #declare X = 1.82 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG182.TGA 

rem Frame Number ----* 184
echo #declare X = 1.83 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG183.TGA 

rem Frame Number ----* 185
echo #declare X = 1.84 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG184.TGA 

rem Frame Number ----* 186
echo #declare X = 1.85 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG185.TGA 

rem Frame Number ----* 187
echo #declare X = 1.86 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG186.TGA 

rem Frame Number ----* 188
echo #declare X = 1.87 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG187.TGA 

rem Frame Number ----* 189
echo #declare X = 1.88 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG188.TGA 

rem Frame Number ----* 190
echo #declare X = 1.89 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG189.TGA 

rem Frame Number ----* 191
echo #declare X = 1.90 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG190.TGA 

rem Frame Number ----* 192
echo #declare X = 1.91 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG191.TGA 

rem Frame Number ----* 193
echo #declare X = 1.92 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG192.TGA 

rem Frame Number ----* 194
echo #declare X = 1.93 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG193.TGA 

rem Frame Number ----* 195
echo #declare X = 1.94 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG194.TGA 

rem Frame Number ----* 196
echo #declare X = 1.95 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG195.TGA 

rem Frame Number ----* 197
echo #declare X = 1.96 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG196.TGA 

rem Frame Number ----* 198
echo #declare X = 1.97 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG197.TGA 

rem Frame Number ----* 199
echo #declare X = 1.98 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG198.TGA 

rem Frame Number ----* 200
echo #declare X = 1.99 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG199.TGA 

rem Frame Number ----* 201
echo #declare X = 2.00 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG200.TGA 

rem Frame Number ----* 202
echo #declare X = 2.01 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG201.TGA 

rem Frame Number ----* 203
echo #declare X = 2.02 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG202.TGA 

rem Frame Number ----* 204
echo #declare X = 2.03 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG203.TGA 

rem Frame Number ----* 205
echo #declare X = 2.04 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG204.TGA 

rem Frame Number ----* 206
echo #declare X = 2.05 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG205.TGA 

rem Frame Number ----* 207
echo #declare X = 2.06 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG206.TGA 

rem Frame Number ----* 208
echo #declare X = 2.07 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG207.TGA 

rem Frame Number ----* 209
echo #declare X = 2.08 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG208.TGA 

rem Frame Number ----* 210
echo #declare X = 2.09 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG209.TGA 

rem Frame Number ----* 211
echo #declare X = 2.10 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG210.TGA 

rem Frame Number ----* 212
echo #declare X = 2.11 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG211.TGA 

rem Frame Number ----* 213
echo #declare X = 2.12 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG212.TGA 

rem Frame Number ----* 214
echo #declare X = 2.13 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG213.TGA 

rem Frame Number ----* 215
echo #declare X = 2.14 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG214.TGA 

rem Frame Number ----* 216
echo #declare X = 2.15 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG215.TGA 

rem Frame Number ----* 217
echo #declare X = 2.16 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG216.TGA 

rem Frame Number ----* 218
echo #declare X = 2.17 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG217.TGA 

rem Frame Number ----* 219
echo #declare X = 2.18 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG218.TGA 

rem Frame Number ----* 220
echo #declare X = 2.19 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG219.TGA 

rem Frame Number ----* 221
echo #declare X = 2.20 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG220.TGA 

rem Frame Number ----* 222
echo #declare X = 2.21 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG221.TGA 

rem Frame Number ----* 223
echo #declare X = 2.22 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG222.TGA 

rem Frame Number ----* 224
echo #declare X = 2.23 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG223.TGA 

rem Frame Number ----* 225
echo #declare X = 2.24 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG224.TGA 

rem Frame Number ----* 226
echo #declare X = 2.25 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG225.TGA 

rem Frame Number ----* 227
echo #declare X = 2.26 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG226.TGA 

rem Frame Number ----* 228
echo #declare X = 2.27 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG227.TGA 

rem Frame Number ----* 229
echo #declare X = 2.28 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG228.TGA 

rem Frame Number ----* 230
echo #declare X = 2.29 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG229.TGA 

rem Frame Number ----* 231
echo #declare X = 2.30 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG230.TGA 

rem Frame Number ----* 232
echo #declare X = 2.31 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG231.TGA 

rem Frame Number ----* 233
echo #declare X = 2.32 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG232.TGA 

rem Frame Number ----* 234
echo #declare X = 2.33 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG233.TGA 

rem Frame Number ----* 235
echo #declare X = 2.34 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG234.TGA 

rem Frame Number ----* 236
echo #declare X = 2.35 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG235.TGA 

rem Frame Number ----* 237
echo #declare X = 2.36 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG236.TGA 

rem Frame Number ----* 238
echo #declare X = 2.37 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG237.TGA 

rem Frame Number ----* 239
echo #declare X = 2.38 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG238.TGA 

rem Frame Number ----* 240
echo #declare X = 2.39 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG239.TGA 

rem Frame Number ----* 241
echo #declare X = 2.40 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG240.TGA 

rem Frame Number ----* 242
echo #declare X = 2.41 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG241.TGA 

rem Frame Number ----* 243
echo #declare X = 2.42 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG242.TGA 

rem Frame Number ----* 244
echo #declare X = 2.43 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG243.TGA 

rem Frame Number ----* 245
echo #declare X = 2.44 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG244.TGA 

rem Frame Number ----* 246
echo #declare X = 2.45 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG245.TGA 

rem Frame Number ----* 247
echo #declare X = 2.46 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG246.TGA 

rem Frame Number ----* 248
echo #declare X = 2.47 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG247.TGA 

rem Frame Number ----* 249
echo #declare X = 2.48 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG248.TGA 

rem Frame Number ----* 250
echo #declare X = 2.49 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG249.TGA 

rem Frame Number ----* 251
echo #declare X = 2.50 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG250.TGA 

rem Frame Number ----* 252
echo #declare X = 2.51 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG251.TGA 

rem Frame Number ----* 253
echo #declare X = 2.52 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG252.TGA 

rem Frame Number ----* 254
echo #declare X = 2.53 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG253.TGA 

rem Frame Number ----* 255
echo #declare X = 2.54 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG254.TGA 

rem Frame Number ----* 256
echo #declare X = 2.55 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG255.TGA 

rem Frame Number ----* 257
echo #declare X = 2.56 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG256.TGA 

rem Frame Number ----* 258
echo #declare X = 2.57 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG257.TGA 

rem Frame Number ----* 259
echo #declare X = 2.58 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG258.TGA 

rem Frame Number ----* 260
echo #declare X = 2.59 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG259.TGA 

rem Frame Number ----* 261
echo #declare X = 2.60 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG260.TGA 

rem Frame Number ----* 262
echo #declare X = 2.61 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG261.TGA 

rem Frame Number ----* 263
echo #declare X = 2.62 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG262.TGA 

rem Frame Number ----* 264
echo #declare X = 2.63 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG263.TGA 

rem Frame Number ----* 265
echo #declare X = 2.64 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG264.TGA 

rem Frame Number ----* 266
echo #declare X = 2.65 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG265.TGA 

rem Frame Number ----* 267
echo #declare X = 2.66 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG266.TGA 

rem Frame Number ----* 268
echo #declare X = 2.67 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG267.TGA 

rem Frame Number ----* 269
echo #declare X = 2.68 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG268.TGA 

rem Frame Number ----* 270
echo #declare X = 2.69 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG269.TGA 

rem Frame Number ----* 271
echo #declare X = 2.70 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG270.TGA 

rem Frame Number ----* 272
echo #declare X = 2.71 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG271.TGA 

rem Frame Number ----* 273
echo #declare X = 2.72 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG272.TGA 

rem Frame Number ----* 274
echo #declare X = 2.73 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG273.TGA 

rem Frame Number ----* 275
echo #declare X = 2.74 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG274.TGA 

rem Frame Number ----* 276
echo #declare X = 2.75 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG275.TGA 

rem Frame Number ----* 277
echo #declare X = 2.76 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG276.TGA 

rem Frame Number ----* 278
echo #declare X = 2.77 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG277.TGA 

rem Frame Number ----* 279
echo #declare X = 2.78 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG278.TGA 

rem Frame Number ----* 280
echo #declare X = 2.79 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG279.TGA 

rem Frame Number ----* 281
echo #declare X = 2.80 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG280.TGA 

rem Frame Number ----* 282
echo #declare X = 2.81 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG281.TGA 

rem Frame Number ----* 283
echo #declare X = 2.82 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG282.TGA 

rem Frame Number ----* 284
echo #declare X = 2.83 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG283.TGA 

rem Frame Number ----* 285
echo #declare X = 2.84 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG284.TGA 

rem Frame Number ----* 286
echo #declare X = 2.85 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG285.TGA 

rem Frame Number ----* 287
echo #declare X = 2.86 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG286.TGA 

rem Frame Number ----* 288
echo #declare X = 2.87 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG287.TGA 

rem Frame Number ----* 289
echo #declare X = 2.88 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG288.TGA 

rem Frame Number ----* 290
echo #declare X = 2.89 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG289.TGA 

rem Frame Number ----* 291
echo #declare X = 2.90 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG290.TGA 

rem Frame Number ----* 292
echo #declare X = 2.91 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG291.TGA 

rem Frame Number ----* 293
echo #declare X = 2.92 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG292.TGA 

rem Frame Number ----* 294
echo #declare X = 2.93 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG293.TGA 

rem Frame Number ----* 295
echo #declare X = 2.94 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG294.TGA 

rem Frame Number ----* 296
echo #declare X = 2.95 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG295.TGA 

rem Frame Number ----* 297
echo #declare X = 2.96 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG296.TGA 

rem Frame Number ----* 298
echo #declare X = 2.97 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG297.TGA 

rem Frame Number ----* 299
echo #declare X = 2.98 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG298.TGA 

rem Frame Number ----* 300
echo #declare X = 2.99 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG299.TGA 

rem Frame Number ----* 301
echo #declare X = 3.00 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG300.TGA 

rem Frame Number ----* 302
echo #declare X = 3.01 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG301.TGA 

rem Frame Number ----* 303
echo #declare X = 3.02 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG302.TGA 

rem Frame Number ----* 304
echo #declare X = 3.03 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG303.TGA 

rem Frame Number ----* 305
echo #declare X = 3.04 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG304.TGA 

rem Frame Number ----* 306
echo #declare X = 3.05 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG305.TGA 

rem Frame Number ----* 307
echo #declare X = 3.06 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG306.TGA 

rem Frame Number ----* 308
echo #declare X = 3.07 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG307.TGA 

rem Frame Number ----* 309
echo #declare X = 3.08 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG308.TGA 

rem Frame Number ----* 310
echo #declare X = 3.09 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG309.TGA 

rem Frame Number ----* 311
echo #declare X = 3.10 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG310.TGA 

rem Frame Number ----* 312
echo #declare X = 3.11 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG311.TGA 

rem Frame Number ----* 313
echo #declare X = 3.12 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG312.TGA 

rem Frame Number ----* 314
echo #declare X = 3.13 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG313.TGA 

rem Frame Number ----* 315
echo #declare X = 3.14 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG314.TGA 

rem Frame Number ----* 316
echo #declare X = 3.15 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG315.TGA 

rem Frame Number ----* 317
echo #declare X = 3.16 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG316.TGA 

rem Frame Number ----* 318
echo #declare X = 3.17 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG317.TGA 

rem Frame Number ----* 319
echo #declare X = 3.18 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG318.TGA 

rem Frame Number ----* 320
echo #declare X = 3.19 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG319.TGA 

rem Frame Number ----* 321
echo #declare X = 3.20 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG320.TGA 

rem Frame Number ----* 322
echo #declare X = 3.21 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG321.TGA 

rem Frame Number ----* 323
echo #declare X = 3.22 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG322.TGA 

rem Frame Number ----* 324
echo #declare X = 3.23 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG323.TGA 

rem Frame Number ----* 325
echo #declare X = 3.24 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG324.TGA 

rem Frame Number ----* 326
echo #declare X = 3.25 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG325.TGA 

rem Frame Number ----* 327
echo #declare X = 3.26 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG326.TGA 

rem Frame Number ----* 328
echo #declare X = 3.27 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG327.TGA 

rem Frame Number ----* 329
echo #declare X = 3.28 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG328.TGA 

rem Frame Number ----* 330
echo #declare X = 3.29 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG329.TGA 

rem Frame Number ----* 331
echo #declare X = 3.30 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG330.TGA 

rem Frame Number ----* 332
echo #declare X = 3.31 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG331.TGA 

rem Frame Number ----* 333
echo #declare X = 3.32 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG332.TGA 

rem Frame Number ----* 334
echo #declare X = 3.33 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG333.TGA 

rem Frame Number ----* 335
echo #declare X = 3.34 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG334.TGA 

rem Frame Number ----* 336
echo #declare X = 3.35 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG335.TGA 

rem Frame Number ----* 337
echo #declare X = 3.36 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG336.TGA 

rem Frame Number ----* 338
echo #declare X = 3.37 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG337.TGA 

rem Frame Number ----* 339
echo #declare X = 3.38 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG338.TGA 

rem Frame Number ----* 340
echo #declare X = 3.39 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG339.TGA 

rem Frame Number ----* 341
echo #declare X = 3.40 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG340.TGA 

rem Frame Number ----* 342
echo #declare X = 3.41 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG341.TGA 

rem Frame Number ----* 343
echo #declare X = 3.42 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG342.TGA 

rem Frame Number ----* 344
echo #declare X = 3.43 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG343.TGA 

rem Frame Number ----* 345
echo #declare X = 3.44 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG344.TGA 

rem Frame Number ----* 346
echo #declare X = 3.45 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG345.TGA 

rem Frame Number ----* 347
echo #declare X = 3.46 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG346.TGA 

rem Frame Number ----* 348
echo #declare X = 3.47 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG347.TGA 

rem Frame Number ----* 349
echo #declare X = 3.48 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG348.TGA 

rem Frame Number ----* 350
echo #declare X = 3.49 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG349.TGA 

rem Frame Number ----* 351
echo #declare X = 3.50 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG350.TGA 

rem Frame Number ----* 352
echo #declare X = 3.51 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG351.TGA 

rem Frame Number ----* 353
echo #declare X = 3.52 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG352.TGA 

rem Frame Number ----* 354
echo #declare X = 3.53 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG353.TGA 

rem Frame Number ----* 355
echo #declare X = 3.54 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG354.TGA 

rem Frame Number ----* 356
echo #declare X = 3.55 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG355.TGA 

rem Frame Number ----* 357
echo #declare X = 3.56 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG356.TGA 

rem Frame Number ----* 358
echo #declare X = 3.57 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG357.TGA 

rem Frame Number ----* 359
echo #declare X = 3.58 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG358.TGA 

rem Frame Number ----* 360
echo #declare X = 3.59 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG359.TGA 

rem Frame Number ----* 361
echo #declare X = 3.60 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG360.TGA 

rem Frame Number ----* 362
echo #declare X = 3.61 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG361.TGA 

rem Frame Number ----* 363
echo #declare X = 3.62 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG362.TGA 

rem Frame Number ----* 364
echo #declare X = 3.63 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG363.TGA 

rem Frame Number ----* 365
echo #declare X = 3.64 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG364.TGA 

rem Frame Number ----* 366
echo #declare X = 3.65 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG365.TGA 

rem Frame Number ----* 367
echo #declare X = 3.66 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG366.TGA 

rem Frame Number ----* 368
echo #declare X = 3.67 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG367.TGA 

rem Frame Number ----* 369
echo #declare X = 3.68 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG368.TGA 

rem Frame Number ----* 370
echo #declare X = 3.69 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG369.TGA 

rem Frame Number ----* 371
echo #declare X = 3.70 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG370.TGA 

rem Frame Number ----* 372
echo #declare X = 3.71 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG371.TGA 

rem Frame Number ----* 373
echo #declare X = 3.72 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG372.TGA 

rem Frame Number ----* 374
echo #declare X = 3.73 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG373.TGA 

rem Frame Number ----* 375
echo #declare X = 3.74 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG374.TGA 

rem Frame Number ----* 376
echo #declare X = 3.75 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG375.TGA 

rem Frame Number ----* 377
echo #declare X = 3.76 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG376.TGA 

rem Frame Number ----* 378
echo #declare X = 3.77 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG377.TGA 

rem Frame Number ----* 379
echo #declare X = 3.78 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG378.TGA 

rem Frame Number ----* 380
echo #declare X = 3.79 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG379.TGA 

rem Frame Number ----* 381
echo #declare X = 3.80 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG380.TGA 

rem Frame Number ----* 382
echo #declare X = 3.81 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG381.TGA 

rem Frame Number ----* 383
echo #declare X = 3.82 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG382.TGA 

rem Frame Number ----* 384
echo #declare X = 3.83 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG383.TGA 

rem Frame Number ----* 385
echo #declare X = 3.84 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG384.TGA 

rem Frame Number ----* 386
echo #declare X = 3.85 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG385.TGA 

rem Frame Number ----* 387
echo #declare X = 3.86 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG386.TGA 

rem Frame Number ----* 388
echo #declare X = 3.87 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG387.TGA 

rem Frame Number ----* 389
echo #declare X = 3.88 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG388.TGA 

rem Frame Number ----* 390
echo #declare X = 3.89 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG389.TGA 

rem Frame Number ----* 391
echo #declare X = 3.90 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG390.TGA 

rem Frame Number ----* 392
echo #declare X = 3.91 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG391.TGA 

rem Frame Number ----* 393
echo #declare X = 3.92 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG392.TGA 

rem Frame Number ----* 394
echo #declare X = 3.93 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG393.TGA 

rem Frame Number ----* 395
echo #declare X = 3.94 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG394.TGA 

rem Frame Number ----* 396
echo #declare X = 3.95 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG395.TGA 

rem Frame Number ----* 397
echo #declare X = 3.96 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG396.TGA 

rem Frame Number ----* 398
echo #declare X = 3.97 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG397.TGA 

rem Frame Number ----* 399
echo #declare X = 3.98 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG398.TGA 

rem Frame Number ----* 400
echo #declare X = 3.99 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG399.TGA 

rem Frame Number ----* 401
echo #declare X = 4.00 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG400.TGA 

rem Frame Number ----* 402
echo #declare X = 4.01 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG401.TGA 

rem Frame Number ----* 403
echo #declare X = 4.02 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG402.TGA 

rem Frame Number ----* 404
echo #declare X = 4.03 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG403.TGA 

rem Frame Number ----* 405
echo #declare X = 4.04 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG404.TGA 

rem Frame Number ----* 406
echo #declare X = 4.05 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG405.TGA 

rem Frame Number ----* 407
echo #declare X = 4.06 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG406.TGA 

rem Frame Number ----* 408
echo #declare X = 4.07 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG407.TGA 

rem Frame Number ----* 409
echo #declare X = 4.08 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG408.TGA 

rem Frame Number ----* 410
echo #declare X = 4.09 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG409.TGA 

rem Frame Number ----* 411
echo #declare X = 4.10 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG410.TGA 

rem Frame Number ----* 412
echo #declare X = 4.11 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG411.TGA 

rem Frame Number ----* 413
echo #declare X = 4.12 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG412.TGA 

rem Frame Number ----* 414
echo #declare X = 4.13 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG413.TGA 

rem Frame Number ----* 415
echo #declare X = 4.14 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG414.TGA 

rem Frame Number ----* 416
echo #declare X = 4.15 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG415.TGA 

rem Frame Number ----* 417
echo #declare X = 4.16 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG416.TGA 

rem Frame Number ----* 418
echo #declare X = 4.17 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG417.TGA 

rem Frame Number ----* 419
echo #declare X = 4.18 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG418.TGA 

rem Frame Number ----* 420
echo #declare X = 4.19 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG419.TGA 

rem Frame Number ----* 421
echo #declare X = 4.20 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG420.TGA 

rem Frame Number ----* 422
echo #declare X = 4.21 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG421.TGA 

rem Frame Number ----* 423
echo #declare X = 4.22 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG422.TGA 

rem Frame Number ----* 424
echo #declare X = 4.23 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG423.TGA 

rem Frame Number ----* 425
echo #declare X = 4.24 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG424.TGA 

rem Frame Number ----* 426
echo #declare X = 4.25 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG425.TGA 

rem Frame Number ----* 427
echo #declare X = 4.26 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG426.TGA 

rem Frame Number ----* 428
echo #declare X = 4.27 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG427.TGA 

rem Frame Number ----* 429
echo #declare X = 4.28 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG428.TGA 

rem Frame Number ----* 430
echo #declare X = 4.29 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG429.TGA 

rem Frame Number ----* 431
echo #declare X = 4.30 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG430.TGA 

rem Frame Number ----* 432
echo #declare X = 4.31 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG431.TGA 

rem Frame Number ----* 433
echo #declare X = 4.32 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG432.TGA 

rem Frame Number ----* 434
echo #declare X = 4.33 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG433.TGA 

rem Frame Number ----* 435
echo #declare X = 4.34 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG434.TGA 

rem Frame Number ----* 436
echo #declare X = 4.35 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG435.TGA 

rem Frame Number ----* 437
echo #declare X = 4.36 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG436.TGA 

rem Frame Number ----* 438
echo #declare X = 4.37 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG437.TGA 

rem Frame Number ----* 439
echo #declare X = 4.38 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG438.TGA 

rem Frame Number ----* 440
echo #declare X = 4.39 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG439.TGA 

rem Frame Number ----* 441
echo #declare X = 4.40 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG440.TGA 

rem Frame Number ----* 442
echo #declare X = 4.41 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG441.TGA 

rem Frame Number ----* 443
echo #declare X = 4.42 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG442.TGA 

rem Frame Number ----* 444
echo #declare X = 4.43 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG443.TGA 

rem Frame Number ----* 445
echo #declare X = 4.44 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG444.TGA 

rem Frame Number ----* 446
echo #declare X = 4.45 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG445.TGA 

rem Frame Number ----* 447
echo #declare X = 4.46 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG446.TGA 

rem Frame Number ----* 448
echo #declare X = 4.47 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG447.TGA 

rem Frame Number ----* 449
echo #declare X = 4.48 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG448.TGA 

rem Frame Number ----* 450
echo #declare X = 4.49 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG449.TGA 

rem Frame Number ----* 451
echo #declare X = 4.50 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG450.TGA 

rem Frame Number ----* 452
echo #declare X = 4.51 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG451.TGA 

rem Frame Number ----* 453
echo #declare X = 4.52 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG452.TGA 

rem Frame Number ----* 454
echo #declare X = 4.53 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG453.TGA 

rem Frame Number ----* 455
echo #declare X = 4.54 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG454.TGA 

rem Frame Number ----* 456
echo #declare X = 4.55 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG455.TGA 

rem Frame Number ----* 457
echo #declare X = 4.56 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG456.TGA 

rem Frame Number ----* 458
echo #declare X = 4.57 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG457.TGA 

rem Frame Number ----* 459
echo #declare X = 4.58 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG458.TGA 

rem Frame Number ----* 460
echo #declare X = 4.59 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG459.TGA 

rem Frame Number ----* 461
echo #declare X = 4.60 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG460.TGA 

rem Frame Number ----* 462
echo #declare X = 4.61 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG461.TGA 

rem Frame Number ----* 463
echo #declare X = 4.62 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG462.TGA 

rem Frame Number ----* 464
echo #declare X = 4.63 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG463.TGA 

rem Frame Number ----* 465
echo #declare X = 4.64 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG464.TGA 

rem Frame Number ----* 466
echo #declare X = 4.65 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG465.TGA 

rem Frame Number ----* 467
echo #declare X = 4.66 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG466.TGA 

rem Frame Number ----* 468
echo #declare X = 4.67 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG467.TGA 

rem Frame Number ----* 469
echo #declare X = 4.68 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG468.TGA 

rem Frame Number ----* 470
echo #declare X = 4.69 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG469.TGA 

rem Frame Number ----* 471
echo #declare X = 4.70 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG470.TGA 

rem Frame Number ----* 472
echo #declare X = 4.71 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG471.TGA 

rem Frame Number ----* 473
echo #declare X = 4.72 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG472.TGA 

rem Frame Number ----* 474
echo #declare X = 4.73 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG473.TGA 

rem Frame Number ----* 475
echo #declare X = 4.74 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG474.TGA 

rem Frame Number ----* 476
echo #declare X = 4.75 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG475.TGA 

rem Frame Number ----* 477
echo #declare X = 4.76 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG476.TGA 

rem Frame Number ----* 478
echo #declare X = 4.77 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG477.TGA 

rem Frame Number ----* 479
echo #declare X = 4.78 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG478.TGA 

rem Frame Number ----* 480
echo #declare X = 4.79 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG479.TGA 

rem Frame Number ----* 481
echo #declare X = 4.80 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG480.TGA 

rem Frame Number ----* 482
echo #declare X = 4.81 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG481.TGA 

rem Frame Number ----* 483
echo #declare X = 4.82 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG482.TGA 

rem Frame Number ----* 484
echo #declare X = 4.83 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG483.TGA 

rem Frame Number ----* 485
echo #declare X = 4.84 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG484.TGA 

rem Frame Number ----* 486
echo #declare X = 4.85 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG485.TGA 

rem Frame Number ----* 487
echo #declare X = 4.86 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG486.TGA 

rem Frame Number ----* 488
echo #declare X = 4.87 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG487.TGA 

rem Frame Number ----* 489
echo #declare X = 4.88 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG488.TGA 

rem Frame Number ----* 490
echo #declare X = 4.89 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG489.TGA 

rem Frame Number ----* 491
echo #declare X = 4.90 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG490.TGA 

rem Frame Number ----* 492
echo #declare X = 4.91 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG491.TGA 

rem Frame Number ----* 493
echo #declare X = 4.92 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG492.TGA 

rem Frame Number ----* 494
echo #declare X = 4.93 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG493.TGA 

rem Frame Number ----* 495
echo #declare X = 4.94 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG494.TGA 

rem Frame Number ----* 496
echo #declare X = 4.95 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG495.TGA 

rem Frame Number ----* 497
echo #declare X = 4.96 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG496.TGA 

rem Frame Number ----* 498
echo #declare X = 4.97 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG497.TGA 

rem Frame Number ----* 499
echo #declare X = 4.99 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG498.TGA 

rem Frame Number ----* 500
echo #declare X = 5.00 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG499.TGA 

rem Frame Number ----* 501
echo #declare X = 5.01 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG500.TGA 

rem Frame Number ----* 502
echo #declare X = 5.02 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG501.TGA 

rem Frame Number ----* 503
echo #declare X = 5.03 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG502.TGA 

rem Frame Number ----* 504
echo #declare X = 5.04 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG503.TGA 

rem Frame Number ----* 505
echo #declare X = 5.05 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG504.TGA 

rem Frame Number ----* 506
echo #declare X = 5.06 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG505.TGA 

rem Frame Number ----* 507
echo #declare X = 5.07 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG506.TGA 

rem Frame Number ----* 508
echo #declare X = 5.08 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG507.TGA 

rem Frame Number ----* 509
echo #declare X = 5.09 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG508.TGA 

rem Frame Number ----* 510
echo #declare X = 5.10 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG509.TGA 

rem Frame Number ----* 511
echo #declare X = 5.11 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG510.TGA 

rem Frame Number ----* 512
echo #declare X = 5.12 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG511.TGA 

rem Frame Number ----* 513
echo #declare X = 5.13 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG512.TGA 

rem Frame Number ----* 514
echo #declare X = 5.14 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG513.TGA 

rem Frame Number ----* 515
echo #declare X = 5.15 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG514.TGA 

rem Frame Number ----* 516
echo #declare X = 5.16 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG515.TGA 

rem Frame Number ----* 517
echo #declare X = 5.17 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG516.TGA 

rem Frame Number ----* 518
echo #declare X = 5.18 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG517.TGA 

rem Frame Number ----* 519
echo #declare X = 5.19 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG518.TGA 

rem Frame Number ----* 520
echo #declare X = 5.20 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG519.TGA 

rem Frame Number ----* 521
echo #declare X = 5.21 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG520.TGA 

rem Frame Number ----* 522
echo #declare X = 5.22 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG521.TGA 

rem Frame Number ----* 523
echo #declare X = 5.23 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG522.TGA 

rem Frame Number ----* 524
echo #declare X = 5.24 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG523.TGA 

rem Frame Number ----* 525
echo #declare X = 5.25 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG524.TGA 

rem Frame Number ----* 526
echo #declare X = 5.26 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG525.TGA 

rem Frame Number ----* 527
echo #declare X = 5.27 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG526.TGA 

rem Frame Number ----* 528
echo #declare X = 5.28 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG527.TGA 

rem Frame Number ----* 529
echo #declare X = 5.29 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG528.TGA 

rem Frame Number ----* 530
echo #declare X = 5.30 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG529.TGA 

rem Frame Number ----* 531
echo #declare X = 5.31 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG530.TGA 

rem Frame Number ----* 532
echo #declare X = 5.32 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG531.TGA 

rem Frame Number ----* 533
echo #declare X = 5.33 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG532.TGA 

rem Frame Number ----* 534
echo #declare X = 5.34 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG533.TGA 

rem Frame Number ----* 535
echo #declare X = 5.35 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG534.TGA 

rem Frame Number ----* 536
echo #declare X = 5.36 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG535.TGA 

rem Frame Number ----* 537
echo #declare X = 5.37 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG536.TGA 

rem Frame Number ----* 538
echo #declare X = 5.38 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG537.TGA 

rem Frame Number ----* 539
echo #declare X = 5.39 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG538.TGA 

rem Frame Number ----* 540
echo #declare X = 5.40 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG539.TGA 

rem Frame Number ----* 541
echo #declare X = 5.41 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG540.TGA 

rem Frame Number ----* 542
echo #declare X = 5.42 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG541.TGA 

rem Frame Number ----* 543
echo #declare X = 5.43 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG542.TGA 

rem Frame Number ----* 544
echo #declare X = 5.44 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG543.TGA 

rem Frame Number ----* 545
echo #declare X = 5.45 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG544.TGA 

rem Frame Number ----* 546
echo #declare X = 5.46 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG545.TGA 

rem Frame Number ----* 547
echo #declare X = 5.47 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG546.TGA 

rem Frame Number ----* 548
echo #declare X = 5.48 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG547.TGA 

rem Frame Number ----* 549
echo #declare X = 5.49 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG548.TGA 

rem Frame Number ----* 550
echo #declare X = 5.50 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG549.TGA 

rem Frame Number ----* 551
echo #declare X = 5.51 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG550.TGA 

rem Frame Number ----* 552
echo #declare X = 5.52 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG551.TGA 

rem Frame Number ----* 553
echo #declare X = 5.53 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG552.TGA 

rem Frame Number ----* 554
echo #declare X = 5.54 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG553.TGA 

rem Frame Number ----* 555
echo #declare X = 5.55 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG554.TGA 

rem Frame Number ----* 556
echo #declare X = 5.56 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG555.TGA 

rem Frame Number ----* 557
echo #declare X = 5.57 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG556.TGA 

rem Frame Number ----* 558
echo #declare X = 5.58 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG557.TGA 

rem Frame Number ----* 559
echo #declare X = 5.59 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG558.TGA 

rem Frame Number ----* 560
echo #declare X = 5.60 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG559.TGA 

rem Frame Number ----* 561
echo #declare X = 5.61 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG560.TGA 

rem Frame Number ----* 562
echo #declare X = 5.62 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG561.TGA 

rem Frame Number ----* 563
echo #declare X = 5.63 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG562.TGA 

rem Frame Number ----* 564
echo #declare X = 5.64 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG563.TGA 

rem Frame Number ----* 565
echo #declare X = 5.65 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG564.TGA 

rem Frame Number ----* 566
echo #declare X = 5.66 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG565.TGA 

rem Frame Number ----* 567
echo #declare X = 5.67 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG566.TGA 

rem Frame Number ----* 568
echo #declare X = 5.68 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG567.TGA 

rem Frame Number ----* 569
echo #declare X = 5.69 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG568.TGA 

rem Frame Number ----* 570
echo #declare X = 5.70 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG569.TGA 

rem Frame Number ----* 571
echo #declare X = 5.71 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG570.TGA 

rem Frame Number ----* 572
echo #declare X = 5.72 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG571.TGA 

rem Frame Number ----* 573
echo #declare X = 5.73 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG572.TGA 

rem Frame Number ----* 574
echo #declare X = 5.74 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG573.TGA 

rem Frame Number ----* 575
echo #declare X = 5.75 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG574.TGA 

rem Frame Number ----* 576
echo #declare X = 5.76 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG575.TGA 

rem Frame Number ----* 577
echo #declare X = 5.77 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG576.TGA 

rem Frame Number ----* 578
echo #declare X = 5.78 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG577.TGA 

rem Frame Number ----* 579
echo #declare X = 5.79 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG578.TGA 

rem Frame Number ----* 580
echo #declare X = 5.80 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG579.TGA 

rem Frame Number ----* 581
echo #declare X = 5.81 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG580.TGA 

rem Frame Number ----* 582
echo #declare X = 5.82 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG581.TGA 

rem Frame Number ----* 583
echo #declare X = 5.83 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG582.TGA 

rem Frame Number ----* 584
echo #declare X = 5.84 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG583.TGA 

rem Frame Number ----* 585
echo #declare X = 5.85 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG584.TGA 

rem Frame Number ----* 586
echo #declare X = 5.86 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG585.TGA 

rem Frame Number ----* 587
echo #declare X = 5.87 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG586.TGA 

rem Frame Number ----* 588
echo #declare X = 5.88 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG587.TGA 

rem Frame Number ----* 589
echo #declare X = 5.89 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG588.TGA 

rem Frame Number ----* 590
echo #declare X = 5.90 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG589.TGA 

rem Frame Number ----* 591
echo #declare X = 5.91 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG590.TGA 

rem Frame Number ----* 592
echo #declare X = 5.92 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG591.TGA 

rem Frame Number ----* 593
echo #declare X = 5.93 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG592.TGA 

rem Frame Number ----* 594
echo #declare X = 5.94 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG593.TGA 

rem Frame Number ----* 595
echo #declare X = 5.95 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG594.TGA 

rem Frame Number ----* 596
echo #declare X = 5.96 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG595.TGA 

rem Frame Number ----* 597
echo #declare X = 5.97 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG596.TGA 

rem Frame Number ----* 598
echo #declare X = 5.98 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG597.TGA 

rem Frame Number ----* 599
echo #declare X = 5.99 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG598.TGA 

rem Frame Number ----* 600
echo #declare X = 6.00 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG599.TGA 

rem Frame Number ----* 601
echo #declare X = 6.01 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG600.TGA 

rem Frame Number ----* 602
echo #declare X = 6.02 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG601.TGA 

rem Frame Number ----* 603
echo #declare X = 6.03 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG602.TGA 

rem Frame Number ----* 604
echo #declare X = 6.04 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG603.TGA 

rem Frame Number ----* 605
echo #declare X = 6.05 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG604.TGA 

rem Frame Number ----* 606
echo #declare X = 6.06 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG605.TGA 

rem Frame Number ----* 607
echo #declare X = 6.07 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG606.TGA 

rem Frame Number ----* 608
echo #declare X = 6.08 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG607.TGA 

rem Frame Number ----* 609
echo #declare X = 6.09 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG608.TGA 

rem Frame Number ----* 610
echo #declare X = 6.10 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG609.TGA 

rem Frame Number ----* 611
echo #declare X = 6.11 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG610.TGA 

rem Frame Number ----* 612
echo #declare X = 6.12 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG611.TGA 

rem Frame Number ----* 613
echo #declare X = 6.13 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG612.TGA 

rem Frame Number ----* 614
echo #declare X = 6.14 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG613.TGA 

rem Frame Number ----* 615
echo #declare X = 6.15 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG614.TGA 

rem Frame Number ----* 616
echo #declare X = 6.16 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG615.TGA 

rem Frame Number ----* 617
echo #declare X = 6.17 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG616.TGA 

rem Frame Number ----* 618
echo #declare X = 6.18 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG617.TGA 

rem Frame Number ----* 619
echo #declare X = 6.19 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG618.TGA 

rem Frame Number ----* 620
echo #declare X = 6.20 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG619.TGA 

rem Frame Number ----* 621
echo #declare X = 6.21 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG620.TGA 

rem Frame Number ----* 622
echo #declare X = 6.22 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG621.TGA 

rem Frame Number ----* 623
echo #declare X = 6.23 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG622.TGA 

rem Frame Number ----* 624
echo #declare X = 6.24 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG623.TGA 

rem Frame Number ----* 625
echo #declare X = 6.25 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG624.TGA 

rem Frame Number ----* 626
echo #declare X = 6.26 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG625.TGA 

rem Frame Number ----* 627
echo #declare X = 6.27 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG626.TGA 

rem Frame Number ----* 628
echo #declare X = 6.28 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG627.TGA 

rem Frame Number ----* 629
echo #declare X = 6.29 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG628.TGA 

rem Frame Number ----* 630
echo #declare X = 6.30 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG629.TGA 

rem Frame Number ----* 631
echo #declare X = 6.31 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG630.TGA 

rem Frame Number ----* 632
echo #declare X = 6.32 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG631.TGA 

rem Frame Number ----* 633
echo #declare X = 6.33 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG632.TGA 

rem Frame Number ----* 634
echo #declare X = 6.34 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG633.TGA 

rem Frame Number ----* 635
echo #declare X = 6.35 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG634.TGA 

rem Frame Number ----* 636
echo #declare X = 6.36 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG635.TGA 

rem Frame Number ----* 637
echo #declare X = 6.37 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG636.TGA 

rem Frame Number ----* 638
echo #declare X = 6.38 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG637.TGA 

rem Frame Number ----* 639
echo #declare X = 6.39 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG638.TGA 

rem Frame Number ----* 640
echo #declare X = 6.40 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG639.TGA 

rem Frame Number ----* 641
echo #declare X = 6.41 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG640.TGA 

rem Frame Number ----* 642
echo #declare X = 6.42 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG641.TGA 

rem Frame Number ----* 643
echo #declare X = 6.43 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG642.TGA 

rem Frame Number ----* 644
echo #declare X = 6.44 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG643.TGA 

rem Frame Number ----* 645
echo #declare X = 6.45 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG644.TGA 

rem Frame Number ----* 646
echo #declare X = 6.46 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG645.TGA 

rem Frame Number ----* 647
echo #declare X = 6.47 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG646.TGA 

rem Frame Number ----* 648
echo #declare X = 6.48 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG647.TGA 

rem Frame Number ----* 649
echo #declare X = 6.49 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG648.TGA 

rem Frame Number ----* 650
echo #declare X = 6.50 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG649.TGA 

rem Frame Number ----* 651
echo #declare X = 6.51 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG650.TGA 

rem Frame Number ----* 652
echo #declare X = 6.52 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG651.TGA 

rem Frame Number ----* 653
echo #declare X = 6.53 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG652.TGA 

rem Frame Number ----* 654
echo #declare X = 6.54 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG653.TGA 

rem Frame Number ----* 655
echo #declare X = 6.55 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG654.TGA 

rem Frame Number ----* 656
echo #declare X = 6.56 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG655.TGA 

rem Frame Number ----* 657
echo #declare X = 6.57 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG656.TGA 

rem Frame Number ----* 658
echo #declare X = 6.58 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG657.TGA 

rem Frame Number ----* 659
echo #declare X = 6.59 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG658.TGA 

rem Frame Number ----* 660
echo #declare X = 6.60 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG659.TGA 

rem Frame Number ----* 661
echo #declare X = 6.61 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG660.TGA 

rem Frame Number ----* 662
echo #declare X = 6.62 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG661.TGA 

rem Frame Number ----* 663
echo #declare X = 6.63 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG662.TGA 

rem Frame Number ----* 664
echo #declare X = 6.64 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG663.TGA 

rem Frame Number ----* 665
echo #declare X = 6.65 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG664.TGA 

rem Frame Number ----* 666
echo #declare X = 6.66 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG665.TGA 

rem Frame Number ----* 667
echo #declare X = 6.67 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG666.TGA 

rem Frame Number ----* 668
echo #declare X = 6.68 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG667.TGA 

rem Frame Number ----* 669
echo #declare X = 6.69 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG668.TGA 

rem Frame Number ----* 670
echo #declare X = 6.70 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG669.TGA 

rem Frame Number ----* 671
echo #declare X = 6.71 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG670.TGA 

rem Frame Number ----* 672
echo #declare X = 6.72 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG671.TGA 

rem Frame Number ----* 673
echo #declare X = 6.73 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG672.TGA 

rem Frame Number ----* 674
echo #declare X = 6.74 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG673.TGA 

rem Frame Number ----* 675
echo #declare X = 6.75 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG674.TGA 

rem Frame Number ----* 676
echo #declare X = 6.76 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG675.TGA 

rem Frame Number ----* 677
echo #declare X = 6.77 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG676.TGA 

rem Frame Number ----* 678
echo #declare X = 6.78 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG677.TGA 

rem Frame Number ----* 679
echo #declare X = 6.79 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG678.TGA 

rem Frame Number ----* 680
echo #declare X = 6.80 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG679.TGA 

rem Frame Number ----* 681
echo #declare X = 6.81 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG680.TGA 

rem Frame Number ----* 682
echo #declare X = 6.82 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG681.TGA 

rem Frame Number ----* 683
echo #declare X = 6.83 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG682.TGA 

rem Frame Number ----* 684
echo #declare X = 6.84 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG683.TGA 

rem Frame Number ----* 685
echo #declare X = 6.85 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG684.TGA 

rem Frame Number ----* 686
echo #declare X = 6.86 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG685.TGA 

rem Frame Number ----* 687
echo #declare X = 6.87 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG686.TGA 

rem Frame Number ----* 688
echo #declare X = 6.88 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG687.TGA 

rem Frame Number ----* 689
echo #declare X = 6.89 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG688.TGA 

rem Frame Number ----* 690
echo #declare X = 6.90 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG689.TGA 

rem Frame Number ----* 691
echo #declare X = 6.91 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG690.TGA 

rem Frame Number ----* 692
echo #declare X = 6.92 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG691.TGA 

rem Frame Number ----* 693
echo #declare X = 6.93 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG692.TGA 

rem Frame Number ----* 694
echo #declare X = 6.94 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG693.TGA 

rem Frame Number ----* 695
echo #declare X = 6.95 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG694.TGA 

rem Frame Number ----* 696
echo #declare X = 6.96 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG695.TGA 

rem Frame Number ----* 697
echo #declare X = 6.97 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG696.TGA 

rem Frame Number ----* 698
echo #declare X = 6.98 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG697.TGA 

rem Frame Number ----* 699
echo #declare X = 6.99 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG698.TGA 

rem Frame Number ----* 700
echo #declare X = 7.00 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG699.TGA 

rem Frame Number ----* 701
echo #declare X = 7.01 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG700.TGA 

rem Frame Number ----* 702
echo #declare X = 7.02 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG701.TGA 

rem Frame Number ----* 703
echo #declare X = 7.03 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG702.TGA 

rem Frame Number ----* 704
echo #declare X = 7.04 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG703.TGA 

rem Frame Number ----* 705
echo #declare X = 7.05 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG704.TGA 

rem Frame Number ----* 706
echo #declare X = 7.06 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG705.TGA 

rem Frame Number ----* 707
echo #declare X = 7.07 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG706.TGA 

rem Frame Number ----* 708
echo #declare X = 7.08 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG707.TGA 

rem Frame Number ----* 709
echo #declare X = 7.09 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG708.TGA 

rem Frame Number ----* 710
echo #declare X = 7.10 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG709.TGA 

rem Frame Number ----* 711
echo #declare X = 7.11 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG710.TGA 

rem Frame Number ----* 712
echo #declare X = 7.12 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG711.TGA 

rem Frame Number ----* 713
echo #declare X = 7.13 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG712.TGA 

rem Frame Number ----* 714
echo #declare X = 7.14 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG713.TGA 

rem Frame Number ----* 715
echo #declare X = 7.15 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG714.TGA 

rem Frame Number ----* 716
echo #declare X = 7.16 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG715.TGA 

rem Frame Number ----* 717
echo #declare X = 7.17 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG716.TGA 

rem Frame Number ----* 718
echo #declare X = 7.18 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG717.TGA 

rem Frame Number ----* 719
echo #declare X = 7.19 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG718.TGA 

rem Frame Number ----* 720
echo #declare X = 7.20 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG719.TGA 

rem Frame Number ----* 721
echo #declare X = 7.21 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG720.TGA 

rem Frame Number ----* 722
echo #declare X = 7.22 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG721.TGA 

rem Frame Number ----* 723
echo #declare X = 7.23 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG722.TGA 

rem Frame Number ----* 724
echo #declare X = 7.24 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG723.TGA 

rem Frame Number ----* 725
echo #declare X = 7.25 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG724.TGA 

rem Frame Number ----* 726
echo #declare X = 7.26 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG725.TGA 

rem Frame Number ----* 727
echo #declare X = 7.27 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG726.TGA 

rem Frame Number ----* 728
echo #declare X = 7.28 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG727.TGA 

rem Frame Number ----* 729
echo #declare X = 7.29 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG728.TGA 

rem Frame Number ----* 730
echo #declare X = 7.30 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG729.TGA 

rem Frame Number ----* 731
echo #declare X = 7.31 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG730.TGA 

rem Frame Number ----* 732
echo #declare X = 7.32 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG731.TGA 

rem Frame Number ----* 733
echo #declare X = 7.33 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG732.TGA 

rem Frame Number ----* 734
echo #declare X = 7.34 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG733.TGA 

rem Frame Number ----* 735
echo #declare X = 7.35 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG734.TGA 

rem Frame Number ----* 736
echo #declare X = 7.36 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG735.TGA 

rem Frame Number ----* 737
echo #declare X = 7.37 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG736.TGA 

rem Frame Number ----* 738
echo #declare X = 7.38 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG737.TGA 

rem Frame Number ----* 739
echo #declare X = 7.39 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG738.TGA 

rem Frame Number ----* 740
echo #declare X = 7.40 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG739.TGA 

rem Frame Number ----* 741
echo #declare X = 7.41 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG740.TGA 

rem Frame Number ----* 742
echo #declare X = 7.42 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG741.TGA 

rem Frame Number ----* 743
echo #declare X = 7.43 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG742.TGA 

rem Frame Number ----* 744
echo #declare X = 7.44 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG743.TGA 

rem Frame Number ----* 745
echo #declare X = 7.45 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG744.TGA 

rem Frame Number ----* 746
echo #declare X = 7.46 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG745.TGA 

rem Frame Number ----* 747
echo #declare X = 7.47 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG746.TGA 

rem Frame Number ----* 748
echo #declare X = 7.48 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG747.TGA 

rem Frame Number ----* 749
echo #declare X = 7.49 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG748.TGA 

rem Frame Number ----* 750
echo #declare X = 7.50 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG749.TGA 

rem Frame Number ----* 751
echo #declare X = 7.51 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG750.TGA 

rem Frame Number ----* 752
echo #declare X = 7.52 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG751.TGA 

rem Frame Number ----* 753
echo #declare X = 7.53 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG752.TGA 

rem Frame Number ----* 754
echo #declare X = 7.54 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG753.TGA 

rem Frame Number ----* 755
echo #declare X = 7.55 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG754.TGA 

rem Frame Number ----* 756
echo #declare X = 7.56 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG755.TGA 

rem Frame Number ----* 757
echo #declare X = 7.57 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG756.TGA 

rem Frame Number ----* 758
echo #declare X = 7.58 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG757.TGA 

rem Frame Number ----* 759
echo #declare X = 7.59 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG758.TGA 

rem Frame Number ----* 760
echo #declare X = 7.60 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG759.TGA 

rem Frame Number ----* 761
echo #declare X = 7.61 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG760.TGA 

rem Frame Number ----* 762
echo #declare X = 7.62 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG761.TGA 

rem Frame Number ----* 763
echo #declare X = 7.63 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG762.TGA 

rem Frame Number ----* 764
echo #declare X = 7.64 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG763.TGA 

rem Frame Number ----* 765
echo #declare X = 7.65 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG764.TGA 

rem Frame Number ----* 766
echo #declare X = 7.66 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG765.TGA 

rem Frame Number ----* 767
echo #declare X = 7.67 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG766.TGA 

rem Frame Number ----* 768
echo #declare X = 7.68 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG767.TGA 

rem Frame Number ----* 769
echo #declare X = 7.69 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG768.TGA 

rem Frame Number ----* 770
echo #declare X = 7.70 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG769.TGA 

rem Frame Number ----* 771
echo #declare X = 7.71 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG770.TGA 

rem Frame Number ----* 772
echo #declare X = 7.72 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG771.TGA 

rem Frame Number ----* 773
echo #declare X = 7.73 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG772.TGA 

rem Frame Number ----* 774
echo #declare X = 7.74 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG773.TGA 

rem Frame Number ----* 775
echo #declare X = 7.75 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG774.TGA 

rem Frame Number ----* 776
echo #declare X = 7.76 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG775.TGA 

rem Frame Number ----* 777
echo #declare X = 7.77 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG776.TGA 

rem Frame Number ----* 778
echo #declare X = 7.78 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG777.TGA 

rem Frame Number ----* 779
echo #declare X = 7.79 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG778.TGA 

rem Frame Number ----* 780
echo #declare X = 7.80 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG779.TGA 

rem Frame Number ----* 781
echo #declare X = 7.81 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG780.TGA 

rem Frame Number ----* 782
echo #declare X = 7.82 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG781.TGA 

rem Frame Number ----* 783
echo #declare X = 7.83 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG782.TGA 

rem Frame Number ----* 784
echo #declare X = 7.84 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG783.TGA 

rem Frame Number ----* 785
echo #declare X = 7.85 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG784.TGA 

rem Frame Number ----* 786
echo #declare X = 7.86 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG785.TGA 

rem Frame Number ----* 787
echo #declare X = 7.87 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG786.TGA 

rem Frame Number ----* 788
echo #declare X = 7.88 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG787.TGA 

rem Frame Number ----* 789
echo #declare X = 7.89 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG788.TGA 

rem Frame Number ----* 790
echo #declare X = 7.90 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG789.TGA 

rem Frame Number ----* 791
echo #declare X = 7.91 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG790.TGA 

rem Frame Number ----* 792
echo #declare X = 7.92 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG791.TGA 

rem Frame Number ----* 793
echo #declare X = 7.93 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG792.TGA 

rem Frame Number ----* 794
echo #declare X = 7.94 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG793.TGA 

rem Frame Number ----* 795
echo #declare X = 7.95 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG794.TGA 

rem Frame Number ----* 796
echo #declare X = 7.96 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG795.TGA 

rem Frame Number ----* 797
echo #declare X = 7.97 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG796.TGA 

rem Frame Number ----* 798
echo #declare X = 7.98 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG797.TGA 

rem Frame Number ----* 799
echo #declare X = 7.99 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG798.TGA 

rem Frame Number ----* 800
echo #declare X = 8.00 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG799.TGA 

rem Frame Number ----* 801
echo #declare X = 8.01 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG800.TGA 

rem Frame Number ----* 802
echo #declare X = 8.02 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG801.TGA 

rem Frame Number ----* 803
echo #declare X = 8.03 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG802.TGA 

rem Frame Number ----* 804
echo #declare X = 8.04 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG803.TGA 

rem Frame Number ----* 805
echo #declare X = 8.05 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG804.TGA 

rem Frame Number ----* 806
echo #declare X = 8.06 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG805.TGA 

rem Frame Number ----* 807
echo #declare X = 8.07 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG806.TGA 

rem Frame Number ----* 808
echo #declare X = 8.08 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG807.TGA 

rem Frame Number ----* 809
echo #declare X = 8.09 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG808.TGA 

rem Frame Number ----* 810
echo #declare X = 8.10 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG809.TGA 

rem Frame Number ----* 811
echo #declare X = 8.11 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG810.TGA 

rem Frame Number ----* 812
echo #declare X = 8.12 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG811.TGA 

rem Frame Number ----* 813
echo #declare X = 8.13 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG812.TGA 

rem Frame Number ----* 814
echo #declare X = 8.14 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG813.TGA 

rem Frame Number ----* 815
echo #declare X = 8.15 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG814.TGA 

rem Frame Number ----* 816
echo #declare X = 8.16 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG815.TGA 

rem Frame Number ----* 817
echo #declare X = 8.17 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG816.TGA 

rem Frame Number ----* 818
echo #declare X = 8.18 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG817.TGA 

rem Frame Number ----* 819
echo #declare X = 8.19 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG818.TGA 

rem Frame Number ----* 820
echo #declare X = 8.20 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG819.TGA 

rem Frame Number ----* 821
echo #declare X = 8.21 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG820.TGA 

rem Frame Number ----* 822
echo #declare X = 8.22 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG821.TGA 

rem Frame Number ----* 823
echo #declare X = 8.23 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG822.TGA 

rem Frame Number ----* 824
echo #declare X = 8.24 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG823.TGA 

rem Frame Number ----* 825
echo #declare X = 8.25 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG824.TGA 

rem Frame Number ----* 826
echo #declare X = 8.26 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG825.TGA 

rem Frame Number ----* 827
echo #declare X = 8.27 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG826.TGA 

rem Frame Number ----* 828
echo #declare X = 8.28 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG827.TGA 

rem Frame Number ----* 829
echo #declare X = 8.29 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG828.TGA 

rem Frame Number ----* 830
echo #declare X = 8.30 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG829.TGA 

rem Frame Number ----* 831
echo #declare X = 8.31 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG830.TGA 

rem Frame Number ----* 832
echo #declare X = 8.32 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG831.TGA 

rem Frame Number ----* 833
echo #declare X = 8.33 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG832.TGA 

rem Frame Number ----* 834
echo #declare X = 8.34 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG833.TGA 

rem Frame Number ----* 835
echo #declare X = 8.35 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG834.TGA 

rem Frame Number ----* 836
echo #declare X = 8.36 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG835.TGA 

rem Frame Number ----* 837
echo #declare X = 8.37 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG836.TGA 

rem Frame Number ----* 838
echo #declare X = 8.38 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG837.TGA 

rem Frame Number ----* 839
echo #declare X = 8.39 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG838.TGA 

rem Frame Number ----* 840
echo #declare X = 8.40 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG839.TGA 

rem Frame Number ----* 841
echo #declare X = 8.41 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG840.TGA 

rem Frame Number ----* 842
echo #declare X = 8.42 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG841.TGA 

rem Frame Number ----* 843
echo #declare X = 8.43 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG842.TGA 

rem Frame Number ----* 844
echo #declare X = 8.44 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG843.TGA 

rem Frame Number ----* 845
echo #declare X = 8.45 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG844.TGA 

rem Frame Number ----* 846
echo #declare X = 8.46 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG845.TGA 

rem Frame Number ----* 847
echo #declare X = 8.47 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG846.TGA 

rem Frame Number ----* 848
echo #declare X = 8.48 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG847.TGA 

rem Frame Number ----* 849
echo #declare X = 8.49 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG848.TGA 

rem Frame Number ----* 850
echo #declare X = 8.50 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG849.TGA 

rem Frame Number ----* 851
echo #declare X = 8.51 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG850.TGA 

rem Frame Number ----* 852
echo #declare X = 8.52 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG851.TGA 

rem Frame Number ----* 853
echo #declare X = 8.53 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG852.TGA 

rem Frame Number ----* 854
echo #declare X = 8.54 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG853.TGA 

rem Frame Number ----* 855
echo #declare X = 8.55 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG854.TGA 

rem Frame Number ----* 856
echo #declare X = 8.56 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG855.TGA 

rem Frame Number ----* 857
echo #declare X = 8.57 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG856.TGA 

rem Frame Number ----* 858
echo #declare X = 8.58 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG857.TGA 

rem Frame Number ----* 859
echo #declare X = 8.59 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG858.TGA 

rem Frame Number ----* 860
echo #declare X = 8.60 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG859.TGA 

rem Frame Number ----* 861
echo #declare X = 8.61 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG860.TGA 

rem Frame Number ----* 862
echo #declare X = 8.62 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG861.TGA 

rem Frame Number ----* 863
echo #declare X = 8.63 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG862.TGA 

rem Frame Number ----* 864
echo #declare X = 8.64 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG863.TGA 

rem Frame Number ----* 865
echo #declare X = 8.65 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG864.TGA 

rem Frame Number ----* 866
echo #declare X = 8.66 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG865.TGA 

rem Frame Number ----* 867
echo #declare X = 8.67 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG866.TGA 

rem Frame Number ----* 868
echo #declare X = 8.68 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG867.TGA 

rem Frame Number ----* 869
echo #declare X = 8.69 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG868.TGA 

rem Frame Number ----* 870
echo #declare X = 8.70 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG869.TGA 

rem Frame Number ----* 871
echo #declare X = 8.71 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG870.TGA 

rem Frame Number ----* 872
echo #declare X = 8.72 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG871.TGA 

rem Frame Number ----* 873
echo #declare X = 8.73 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG872.TGA 

rem Frame Number ----* 874
echo #declare X = 8.74 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG873.TGA 

rem Frame Number ----* 875
echo #declare X = 8.75 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG874.TGA 

rem Frame Number ----* 876
echo #declare X = 8.76 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG875.TGA 

rem Frame Number ----* 877
echo #declare X = 8.77 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG876.TGA 

rem Frame Number ----* 878
echo #declare X = 8.78 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG877.TGA 

rem Frame Number ----* 879
echo #declare X = 8.79 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG878.TGA 

rem Frame Number ----* 880
echo #declare X = 8.80 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG879.TGA 

rem Frame Number ----* 881
echo #declare X = 8.81 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG880.TGA 

rem Frame Number ----* 882
echo #declare X = 8.82 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG881.TGA 

rem Frame Number ----* 883
echo #declare X = 8.83 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG882.TGA 

rem Frame Number ----* 884
echo #declare X = 8.84 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG883.TGA 

rem Frame Number ----* 885
echo #declare X = 8.85 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG884.TGA 

rem Frame Number ----* 886
echo #declare X = 8.86 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG885.TGA 

rem Frame Number ----* 887
echo #declare X = 8.87 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG886.TGA 

rem Frame Number ----* 888
echo #declare X = 8.88 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG887.TGA 

rem Frame Number ----* 889
echo #declare X = 8.89 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG888.TGA 

rem Frame Number ----* 890
echo #declare X = 8.90 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG889.TGA 

rem Frame Number ----* 891
echo #declare X = 8.91 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG890.TGA 

rem Frame Number ----* 892
echo #declare X = 8.92 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG891.TGA 

rem Frame Number ----* 893
echo #declare X = 8.93 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG892.TGA 

rem Frame Number ----* 894
echo #declare X = 8.94 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG893.TGA 

rem Frame Number ----* 895
echo #declare X = 8.95 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG894.TGA 

rem Frame Number ----* 896
echo #declare X = 8.96 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG895.TGA 

rem Frame Number ----* 897
echo #declare X = 8.97 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG896.TGA 

rem Frame Number ----* 898
echo #declare X = 8.98 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG897.TGA 

rem Frame Number ----* 899
echo #declare X = 8.99 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG898.TGA 

rem Frame Number ----* 900
echo #declare X = 9.00 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG899.TGA 

rem Frame Number ----* 901
echo #declare X = 9.01 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG900.TGA 

rem Frame Number ----* 902
echo #declare X = 9.02 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG901.TGA 

rem Frame Number ----* 903
echo #declare X = 9.03 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG902.TGA 

rem Frame Number ----* 904
echo #declare X = 9.04 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG903.TGA 

rem Frame Number ----* 905
echo #declare X = 9.05 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG904.TGA 

rem Frame Number ----* 906
echo #declare X = 9.06 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG905.TGA 

rem Frame Number ----* 907
echo #declare X = 9.07 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG906.TGA 

rem Frame Number ----* 908
echo #declare X = 9.08 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG907.TGA 

rem Frame Number ----* 909
echo #declare X = 9.09 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG908.TGA 

rem Frame Number ----* 910
echo #declare X = 9.10 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG909.TGA 

rem Frame Number ----* 911
echo #declare X = 9.11 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG910.TGA 

rem Frame Number ----* 912
echo #declare X = 9.12 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG911.TGA 

rem Frame Number ----* 913
echo #declare X = 9.13 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG912.TGA 

rem Frame Number ----* 914
echo #declare X = 9.14 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG913.TGA 

rem Frame Number ----* 915
echo #declare X = 9.15 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG914.TGA 

rem Frame Number ----* 916
echo #declare X = 9.16 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG915.TGA 

rem Frame Number ----* 917
echo #declare X = 9.17 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG916.TGA 

rem Frame Number ----* 918
echo #declare X = 9.18 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG917.TGA 

rem Frame Number ----* 919
echo #declare X = 9.19 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG918.TGA 

rem Frame Number ----* 920
echo #declare X = 9.20 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG919.TGA 

rem Frame Number ----* 921
echo #declare X = 9.21 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG920.TGA 

rem Frame Number ----* 922
echo #declare X = 9.22 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG921.TGA 

rem Frame Number ----* 923
echo #declare X = 9.23 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG922.TGA 

rem Frame Number ----* 924
echo #declare X = 9.24 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG923.TGA 

rem Frame Number ----* 925
echo #declare X = 9.25 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG924.TGA 

rem Frame Number ----* 926
echo #declare X = 9.26 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG925.TGA 

rem Frame Number ----* 927
echo #declare X = 9.27 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG926.TGA 

rem Frame Number ----* 928
echo #declare X = 9.28 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG927.TGA 

rem Frame Number ----* 929
echo #declare X = 9.29 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG928.TGA 

rem Frame Number ----* 930
echo #declare X = 9.30 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG929.TGA 

rem Frame Number ----* 931
echo #declare X = 9.31 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG930.TGA 

rem Frame Number ----* 932
echo #declare X = 9.32 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG931.TGA 

rem Frame Number ----* 933
echo #declare X = 9.33 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG932.TGA 

rem Frame Number ----* 934
echo #declare X = 9.34 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG933.TGA 

rem Frame Number ----* 935
echo #declare X = 9.35 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG934.TGA 

rem Frame Number ----* 936
echo #declare X = 9.36 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG935.TGA 

rem Frame Number ----* 937
echo #declare X = 9.37 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG936.TGA 

rem Frame Number ----* 938
echo #declare X = 9.38 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG937.TGA 

rem Frame Number ----* 939
echo #declare X = 9.39 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG938.TGA 

rem Frame Number ----* 940
echo #declare X = 9.40 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG939.TGA 

rem Frame Number ----* 941
echo #declare X = 9.41 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG940.TGA 

rem Frame Number ----* 942
echo #declare X = 9.42 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG941.TGA 

rem Frame Number ----* 943
echo #declare X = 9.43 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG942.TGA 

rem Frame Number ----* 944
echo #declare X = 9.44 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG943.TGA 

rem Frame Number ----* 945
echo #declare X = 9.45 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG944.TGA 

rem Frame Number ----* 946
echo #declare X = 9.46 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG945.TGA 

rem Frame Number ----* 947
echo #declare X = 9.47 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG946.TGA 

rem Frame Number ----* 948
echo #declare X = 9.48 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG947.TGA 

rem Frame Number ----* 949
echo #declare X = 9.49 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG948.TGA 

rem Frame Number ----* 950
echo #declare X = 9.50 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG949.TGA 

rem Frame Number ----* 951
echo #declare X = 9.51 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG950.TGA 

rem Frame Number ----* 952
echo #declare X = 9.52 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG951.TGA 

rem Frame Number ----* 953
echo #declare X = 9.53 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG952.TGA 

rem Frame Number ----* 954
echo #declare X = 9.54 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG953.TGA 

rem Frame Number ----* 955
echo #declare X = 9.55 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG954.TGA 

rem Frame Number ----* 956
echo #declare X = 9.56 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG955.TGA 

rem Frame Number ----* 957
echo #declare X = 9.57 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG956.TGA 

rem Frame Number ----* 958
echo #declare X = 9.58 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG957.TGA 

rem Frame Number ----* 959
echo #declare X = 9.59 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG958.TGA 

rem Frame Number ----* 960
echo #declare X = 9.60 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG959.TGA 

rem Frame Number ----* 961
echo #declare X = 9.61 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG960.TGA 

rem Frame Number ----* 962
echo #declare X = 9.62 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG961.TGA 

rem Frame Number ----* 963
echo #declare X = 9.63 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG962.TGA 

rem Frame Number ----* 964
echo #declare X = 9.64 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG963.TGA 

rem Frame Number ----* 965
echo #declare X = 9.65 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG964.TGA 

rem Frame Number ----* 966
echo #declare X = 9.66 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG965.TGA 

rem Frame Number ----* 967
echo #declare X = 9.67 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG966.TGA 

rem Frame Number ----* 968
echo #declare X = 9.68 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG967.TGA 

rem Frame Number ----* 969
echo #declare X = 9.69 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG968.TGA 

rem Frame Number ----* 970
echo #declare X = 9.70 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG969.TGA 

rem Frame Number ----* 971
echo #declare X = 9.71 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG970.TGA 

rem Frame Number ----* 972
echo #declare X = 9.72 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG971.TGA 

rem Frame Number ----* 973
echo #declare X = 9.73 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG972.TGA 

rem Frame Number ----* 974
echo #declare X = 9.74 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG973.TGA 

rem Frame Number ----* 975
echo #declare X = 9.75 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG974.TGA 

rem Frame Number ----* 976
echo #declare X = 9.76 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG975.TGA 

rem Frame Number ----* 977
echo #declare X = 9.77 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG976.TGA 

rem Frame Number ----* 978
echo #declare X = 9.78 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG977.TGA 

rem Frame Number ----* 979
echo #declare X = 9.79 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG978.TGA 

rem Frame Number ----* 980
echo #declare X = 9.80 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG979.TGA 

rem Frame Number ----* 981
echo #declare X = 9.81 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG980.TGA 

rem Frame Number ----* 982
echo #declare X = 9.82 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG981.TGA 

rem Frame Number ----* 983
echo #declare X = 9.83 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG982.TGA 

rem Frame Number ----* 984
echo #declare X = 9.84 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG983.TGA 

rem Frame Number ----* 985
echo #declare X = 9.85 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG984.TGA 

rem Frame Number ----* 986
echo #declare X = 9.86 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG985.TGA 

rem Frame Number ----* 987
echo #declare X = 9.87 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG986.TGA 

rem Frame Number ----* 988
echo #declare X = 9.88 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG987.TGA 

rem Frame Number ----* 989
echo #declare X = 9.89 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG988.TGA 

rem Frame Number ----* 990
echo #declare X = 9.90 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG989.TGA 

rem Frame Number ----* 991
echo #declare X = 9.91 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG990.TGA 

rem Frame Number ----* 992
echo #declare X = 9.92 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG991.TGA 

rem Frame Number ----* 993
echo #declare X = 9.93 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG992.TGA 

rem Frame Number ----* 994
echo #declare X = 9.94 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG993.TGA 

rem Frame Number ----* 995
echo #declare X = 9.95 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG994.TGA 

rem Frame Number ----* 996
echo #declare X = 9.96 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG995.TGA 

rem Frame Number ----* 997
echo #declare X = 9.97 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG996.TGA 

rem Frame Number ----* 998
echo #declare X = 9.98 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG997.TGA 

rem Frame Number ----* 999
echo #declare X = 9.99 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG998.TGA 

rem Frame Number ----* 1000
echo #declare X = 10.00 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG999.TGA 

rem Frame Number ----* 1001
echo #declare X = 10.00 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oBIG1000.TGA 
