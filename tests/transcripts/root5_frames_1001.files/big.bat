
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
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE000.TGA 

rem Frame Number ----* 2
echo #declare X = 0.01 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE001.TGA 

rem Frame Number ----* 3
echo #declare X = 0.02 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE002.TGA 

rem Frame Number ----* 4
echo #declare X = 0.03 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE003.TGA 

rem Frame Number ----* 5
echo #declare X = 0.04 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE004.TGA 

rem Frame Number ----* 6
echo #declare X = 0.05 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE005.TGA 

rem Frame Number ----* 7
echo #declare X = 0.06 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE006.TGA 

rem Frame Number ----* 8
echo #declare X = 0.07 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE007.TGA 

rem Frame Number ----* 9
echo #declare X = 0.08 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE008.TGA 

rem Frame Number ----* 10
echo #declare X = 0.09 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE009.TGA 

rem Frame Number ----* 11
echo #declare X = 0.10 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE010.TGA 

rem Frame Number ----* 12
echo #declare X = 0.11 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE011.TGA 

rem Frame Number ----* 13
echo #declare X = 0.12 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE012.TGA 

rem Frame Number ----* 14
echo #declare X = 0.13 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE013.TGA 

rem Frame Number ----* 15
echo #declare X = 0.14 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE014.TGA 

rem Frame Number ----* 16
echo #declare X = 0.15 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE015.TGA 

rem Frame Number ----* 17
echo #declare X = 0.16 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE016.TGA 

rem Frame Number ----* 18
echo #declare X = 0.17 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE017.TGA 

rem Frame Number ----* 19
echo #declare X = 0.18 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE018.TGA 

rem Frame Number ----* 20
echo #declare X = 0.19 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE019.TGA 

rem Frame Number ----* 21
echo #declare X = 0.20 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE020.TGA 

rem Frame Number ----* 22
echo #declare X = 0.21 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE021.TGA 

rem Frame Number ----* 23
echo #declare X = 0.22 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE022.TGA 

rem Frame Number ----* 24
echo #declare X = 0.23 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE023.TGA 

rem Frame Number ----* 25
echo #declare X = 0.24 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE024.TGA 

rem Frame Number ----* 26
echo #declare X = 0.25 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE025.TGA 

rem Frame Number ----* 27
echo #declare X = 0.26 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE026.TGA 

rem Frame Number ----* 28
echo #declare X = 0.27 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE027.TGA 

rem Frame Number ----* 29
echo #declare X = 0.28 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE028.TGA 

rem Frame Number ----* 30
echo #declare X = 0.29 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE029.TGA 

rem Frame Number ----* 31
echo #declare X = 0.30 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE030.TGA 

rem Frame Number ----* 32
echo #declare X = 0.31 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE031.TGA 

rem Frame Number ----* 33
echo #declare X = 0.32 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE032.TGA 

rem Frame Number ----* 34
echo #declare X = 0.33 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE033.TGA 

rem Frame Number ----* 35
echo #declare X = 0.34 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE034.TGA 

rem Frame Number ----* 36
echo #declare X = 0.35 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE035.TGA 

rem Frame Number ----* 37
echo #declare X = 0.36 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE036.TGA 

rem Frame Number ----* 38
echo #declare X = 0.37 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE037.TGA 

rem Frame Number ----* 39
echo #declare X = 0.38 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE038.TGA 

rem Frame Number ----* 40
echo #declare X = 0.39 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE039.TGA 

rem Frame Number ----* 41
echo #declare X = 0.40 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE040.TGA 

rem Frame Number ----* 42
echo #declare X = 0.41 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE041.TGA 

rem Frame Number ----* 43
echo #declare X = 0.42 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE042.TGA 

rem Frame Number ----* 44
echo #declare X = 0.43 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE043.TGA 

rem Frame Number ----* 45
echo #declare X = 0.44 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE044.TGA 

rem Frame Number ----* 46
echo #declare X = 0.45 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE045.TGA 

rem Frame Number ----* 47
echo #declare X = 0.46 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE046.TGA 

rem Frame Number ----* 48
echo #declare X = 0.47 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE047.TGA 

rem Frame Number ----* 49
echo #declare X = 0.48 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE048.TGA 

rem Frame Number ----* 50
echo #declare X = 0.49 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE049.TGA 

rem Frame Number ----* 51
echo #declare X = 0.50 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE050.TGA 

rem Frame Number ----* 52
echo #declare X = 0.51 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE051.TGA 

rem Frame Number ----* 53
echo #declare X = 0.52 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE052.TGA 

rem Frame Number ----* 54
echo #declare X = 0.53 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE053.TGA 

rem Frame Number ----* 55
echo #declare X = 0.54 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE054.TGA 

rem Frame Number ----* 56
echo #declare X = 0.55 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE055.TGA 

rem Frame Number ----* 57
echo #declare X = 0.56 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE056.TGA 

rem Frame Number ----* 58
echo #declare X = 0.57 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE057.TGA 

rem Frame Number ----* 59
echo #declare X = 0.58 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE058.TGA 

rem Frame Number ----* 60
echo #declare X = 0.59 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE059.TGA 

rem Frame Number ----* 61
echo #declare X = 0.60 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE060.TGA 

rem Frame Number ----* 62
echo #declare X = 0.61 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE061.TGA 

rem Frame Number ----* 63
echo #declare X = 0.62 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE062.TGA 

rem Frame Number ----* 64
echo #declare X = 0.63 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE063.TGA 

rem Frame Number ----* 65
echo #declare X = 0.64 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE064.TGA 

rem Frame Number ----* 66
echo #declare X = 0.65 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE065.TGA 

rem Frame Number ----* 67
echo #declare X = 0.66 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE066.TGA 

rem Frame Number ----* 68
echo #declare X = 0.67 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE067.TGA 

rem Frame Number ----* 69
echo #declare X = 0.68 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE068.TGA 

rem Frame Number ----* 70
echo #declare X = 0.69 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE069.TGA 

rem Frame Number ----* 71
echo #declare X = 0.70 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE070.TGA 

rem Frame Number ----* 72
echo #declare X = 0.71 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE071.TGA 

rem Frame Number ----* 73
echo #declare X = 0.72 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE072.TGA 

rem Frame Number ----* 74
echo #declare X = 0.73 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE073.TGA 

rem Frame Number ----* 75
echo #declare X = 0.74 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE074.TGA 

rem Frame Number ----* 76
echo #declare X = 0.75 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE075.TGA 

rem Frame Number ----* 77
echo #declare X = 0.76 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE076.TGA 

rem Frame Number ----* 78
echo #declare X = 0.77 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE077.TGA 

rem Frame Number ----* 79
echo #declare X = 0.78 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE078.TGA 

rem Frame Number ----* 80
echo #declare X = 0.79 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE079.TGA 

rem Frame Number ----* 81
echo #declare X = 0.80 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE080.TGA 

rem Frame Number ----* 82
echo #declare X = 0.81 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE081.TGA 

rem Frame Number ----* 83
echo #declare X = 0.82 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE082.TGA 

rem Frame Number ----* 84
echo #declare X = 0.83 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE083.TGA 

rem Frame Number ----* 85
echo #declare X = 0.84 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE084.TGA 

rem Frame Number ----* 86
echo #declare X = 0.85 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE085.TGA 

rem Frame Number ----* 87
echo #declare X = 0.86 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE086.TGA 

rem Frame Number ----* 88
echo #declare X = 0.87 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE087.TGA 

rem Frame Number ----* 89
echo #declare X = 0.88 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE088.TGA 

rem Frame Number ----* 90
echo #declare X = 0.89 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE089.TGA 

rem Frame Number ----* 91
echo #declare X = 0.90 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE090.TGA 

rem Frame Number ----* 92
echo #declare X = 0.91 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE091.TGA 

rem Frame Number ----* 93
echo #declare X = 0.92 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE092.TGA 

rem Frame Number ----* 94
echo #declare X = 0.93 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE093.TGA 

rem Frame Number ----* 95
echo #declare X = 0.94 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE094.TGA 

rem Frame Number ----* 96
echo #declare X = 0.95 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE095.TGA 

rem Frame Number ----* 97
echo #declare X = 0.96 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE096.TGA 

rem Frame Number ----* 98
echo #declare X = 0.97 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE097.TGA 

rem Frame Number ----* 99
echo #declare X = 0.98 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE098.TGA 

rem Frame Number ----* 100
echo #declare X = 0.99 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE099.TGA 

rem Frame Number ----* 101
echo #declare X = 1.00 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE100.TGA 

rem Frame Number ----* 102
echo #declare X = 1.01 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE101.TGA 

rem Frame Number ----* 103
echo #declare X = 1.02 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE102.TGA 

rem Frame Number ----* 104
echo #declare X = 1.03 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE103.TGA 

rem Frame Number ----* 105
echo #declare X = 1.04 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE104.TGA 

rem Frame Number ----* 106
echo #declare X = 1.05 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE105.TGA 

rem Frame Number ----* 107
echo #declare X = 1.06 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE106.TGA 

rem Frame Number ----* 108
echo #declare X = 1.07 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE107.TGA 

rem Frame Number ----* 109
echo #declare X = 1.08 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE108.TGA 

rem Frame Number ----* 110
echo #declare X = 1.09 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE109.TGA 

rem Frame Number ----* 111
echo #declare X = 1.10 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE110.TGA 

rem Frame Number ----* 112
echo #declare X = 1.11 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE111.TGA 

rem Frame Number ----* 113
echo #declare X = 1.12 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE112.TGA 

rem Frame Number ----* 114
echo #declare X = 1.13 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE113.TGA 

rem Frame Number ----* 115
echo #declare X = 1.14 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE114.TGA 

rem Frame Number ----* 116
echo #declare X = 1.15 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE115.TGA 

rem Frame Number ----* 117
echo #declare X = 1.16 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE116.TGA 

rem Frame Number ----* 118
echo #declare X = 1.17 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE117.TGA 

rem Frame Number ----* 119
echo #declare X = 1.18 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE118.TGA 

rem Frame Number ----* 120
echo #declare X = 1.19 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE119.TGA 

rem Frame Number ----* 121
echo #declare X = 1.20 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE120.TGA 

rem Frame Number ----* 122
echo #declare X = 1.21 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE121.TGA 

rem Frame Number ----* 123
echo #declare X = 1.22 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE122.TGA 

rem Frame Number ----* 124
echo #declare X = 1.23 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE123.TGA 

rem Frame Number ----* 125
echo #declare X = 1.24 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE124.TGA 

rem Frame Number ----* 126
echo #declare X = 1.25 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE125.TGA 

rem Frame Number ----* 127
echo #declare X = 1.26 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE126.TGA 

rem Frame Number ----* 128
echo #declare X = 1.27 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE127.TGA 

rem Frame Number ----* 129
echo #declare X = 1.28 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE128.TGA 

rem Frame Number ----* 130
echo #declare X = 1.29 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE129.TGA 

rem Frame Number ----* 131
echo #declare X = 1.30 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE130.TGA 

rem Frame Number ----* 132
echo #declare X = 1.31 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE131.TGA 

rem Frame Number ----* 133
echo #declare X = 1.32 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE132.TGA 

rem Frame Number ----* 134
echo #declare X = 1.33 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE133.TGA 

rem Frame Number ----* 135
echo #declare X = 1.34 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE134.TGA 

rem Frame Number ----* 136
echo #declare X = 1.35 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE135.TGA 

rem Frame Number ----* 137
echo #declare X = 1.36 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE136.TGA 

rem Frame Number ----* 138
echo #declare X = 1.37 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE137.TGA 

rem Frame Number ----* 139
echo #declare X = 1.38 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE138.TGA 

rem Frame Number ----* 140
echo #declare X = 1.39 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE139.TGA 

rem Frame Number ----* 141
echo #declare X = 1.40 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE140.TGA 

rem Frame Number ----* 142
echo #declare X = 1.41 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE141.TGA 

rem Frame Number ----* 143
echo #declare X = 1.42 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE142.TGA 

rem Frame Number ----* 144
echo #declare X = 1.43 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE143.TGA 

rem Frame Number ----* 145
echo #declare X = 1.44 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE144.TGA 

rem Frame Number ----* 146
echo #declare X = 1.45 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE145.TGA 

rem Frame Number ----* 147
echo #declare X = 1.46 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE146.TGA 

rem Frame Number ----* 148
echo #declare X = 1.47 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE147.TGA 

rem Frame Number ----* 149
echo #declare X = 1.48 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE148.TGA 

rem Frame Number ----* 150
echo #declare X = 1.49 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE149.TGA 

rem Frame Number ----* 151
echo #declare X = 1.50 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE150.TGA 

rem Frame Number ----* 152
echo #declare X = 1.51 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE151.TGA 

rem Frame Number ----* 153
echo #declare X = 1.52 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE152.TGA 

rem Frame Number ----* 154
echo #declare X = 1.53 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE153.TGA 

rem Frame Number ----* 155
echo #declare X = 1.54 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE154.TGA 

rem Frame Number ----* 156
echo #declare X = 1.55 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE155.TGA 

rem Frame Number ----* 157
echo #declare X = 1.56 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE156.TGA 

rem Frame Number ----* 158
echo #declare X = 1.57 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE157.TGA 

rem Frame Number ----* 159
echo #declare X = 1.58 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE158.TGA 

rem Frame Number ----* 160
echo #declare X = 1.59 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE159.TGA 

rem Frame Number ----* 161
echo #declare X = 1.60 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE160.TGA 

rem Frame Number ----* 162
echo #declare X = 1.61 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE161.TGA 

rem Frame Number ----* 163
echo #declare X = 1.62 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE162.TGA 

rem Frame Number ----* 164
echo #declare X = 1.63 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE163.TGA 

rem Frame Number ----* 165
echo #declare X = 1.64 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE164.TGA 

rem Frame Number ----* 166
echo #declare X = 1.65 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE165.TGA 

rem Frame Number ----* 167
echo #declare X = 1.66 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE166.TGA 

rem Frame Number ----* 168
echo #declare X = 1.67 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE167.TGA 

rem Frame Number ----* 169
echo #declare X = 1.68 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE168.TGA 

rem Frame Number ----* 170
echo #declare X = 1.69 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE169.TGA 

rem Frame Number ----* 171
echo #declare X = 1.70 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE170.TGA 

rem Frame Number ----* 172
echo #declare X = 1.71 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE171.TGA 

rem Frame Number ----* 173
echo #declare X = 1.72 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE172.TGA 

rem Frame Number ----* 174
echo #declare X = 1.73 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE173.TGA 

rem Frame Number ----* 175
echo #declare X = 1.74 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE174.TGA 

rem Frame Number ----* 176
echo #declare X = 1.75 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE175.TGA 

rem Frame Number ----* 177
echo #declare X = 1.76 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE176.TGA 

rem Frame Number ----* 178
echo #declare X = 1.77 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE177.TGA 

rem Frame Number ----* 179
echo #declare X = 1.78 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE178.TGA 

rem Frame Number ----* 180
echo #declare X = 1.79 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE179.TGA 

rem Frame Number ----* 181
echo #declare X = 1.80 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE180.TGA 

rem Frame Number ----* 182
echo #declare X = 1.81 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE181.TGA 

rem Frame Number ----* 183
echo #declare X = 1.82 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE182.TGA 

rem Frame Number ----* 184
echo #declare X = 1.83 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE183.TGA 

rem Frame Number ----* 185
echo #declare X = 1.84 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE184.TGA 

rem Frame Number ----* 186
echo #declare X = 1.85 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE185.TGA 

rem Frame Number ----* 187
echo #declare X = 1.86 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE186.TGA 

rem Frame Number ----* 188
echo #declare X = 1.87 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE187.TGA 

rem Frame Number ----* 189
echo #declare X = 1.88 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE188.TGA 

rem Frame Number ----* 190
echo #declare X = 1.89 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE189.TGA 

rem Frame Number ----* 191
echo #declare X = 1.90 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE190.TGA 

rem Frame Number ----* 192
echo #declare X = 1.91 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE191.TGA 

rem Frame Number ----* 193
echo #declare X = 1.92 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE192.TGA 

rem Frame Number ----* 194
echo #declare X = 1.93 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE193.TGA 

rem Frame Number ----* 195
echo #declare X = 1.94 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE194.TGA 

rem Frame Number ----* 196
echo #declare X = 1.95 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE195.TGA 

rem Frame Number ----* 197
echo #declare X = 1.96 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE196.TGA 

rem Frame Number ----* 198
echo #declare X = 1.97 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE197.TGA 

rem Frame Number ----* 199
echo #declare X = 1.98 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE198.TGA 

rem Frame Number ----* 200
echo #declare X = 1.99 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE199.TGA 

rem Frame Number ----* 201
echo #declare X = 2.00 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE200.TGA 

rem Frame Number ----* 202
echo #declare X = 2.01 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE201.TGA 

rem Frame Number ----* 203
echo #declare X = 2.02 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE202.TGA 

rem Frame Number ----* 204
echo #declare X = 2.03 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE203.TGA 

rem Frame Number ----* 205
echo #declare X = 2.04 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE204.TGA 

rem Frame Number ----* 206
echo #declare X = 2.05 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE205.TGA 

rem Frame Number ----* 207
echo #declare X = 2.06 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE206.TGA 

rem Frame Number ----* 208
echo #declare X = 2.07 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE207.TGA 

rem Frame Number ----* 209
echo #declare X = 2.08 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE208.TGA 

rem Frame Number ----* 210
echo #declare X = 2.09 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE209.TGA 

rem Frame Number ----* 211
echo #declare X = 2.10 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE210.TGA 

rem Frame Number ----* 212
echo #declare X = 2.11 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE211.TGA 

rem Frame Number ----* 213
echo #declare X = 2.12 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE212.TGA 

rem Frame Number ----* 214
echo #declare X = 2.13 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE213.TGA 

rem Frame Number ----* 215
echo #declare X = 2.14 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE214.TGA 

rem Frame Number ----* 216
echo #declare X = 2.15 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE215.TGA 

rem Frame Number ----* 217
echo #declare X = 2.16 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE216.TGA 

rem Frame Number ----* 218
echo #declare X = 2.17 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE217.TGA 

rem Frame Number ----* 219
echo #declare X = 2.18 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE218.TGA 

rem Frame Number ----* 220
echo #declare X = 2.19 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE219.TGA 

rem Frame Number ----* 221
echo #declare X = 2.20 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE220.TGA 

rem Frame Number ----* 222
echo #declare X = 2.21 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE221.TGA 

rem Frame Number ----* 223
echo #declare X = 2.22 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE222.TGA 

rem Frame Number ----* 224
echo #declare X = 2.23 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE223.TGA 

rem Frame Number ----* 225
echo #declare X = 2.24 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE224.TGA 

rem Frame Number ----* 226
echo #declare X = 2.25 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE225.TGA 

rem Frame Number ----* 227
echo #declare X = 2.26 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE226.TGA 

rem Frame Number ----* 228
echo #declare X = 2.27 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE227.TGA 

rem Frame Number ----* 229
echo #declare X = 2.28 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE228.TGA 

rem Frame Number ----* 230
echo #declare X = 2.29 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE229.TGA 

rem Frame Number ----* 231
echo #declare X = 2.30 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE230.TGA 

rem Frame Number ----* 232
echo #declare X = 2.31 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE231.TGA 

rem Frame Number ----* 233
echo #declare X = 2.32 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE232.TGA 

rem Frame Number ----* 234
echo #declare X = 2.33 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE233.TGA 

rem Frame Number ----* 235
echo #declare X = 2.34 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE234.TGA 

rem Frame Number ----* 236
echo #declare X = 2.35 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE235.TGA 

rem Frame Number ----* 237
echo #declare X = 2.36 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE236.TGA 

rem Frame Number ----* 238
echo #declare X = 2.37 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE237.TGA 

rem Frame Number ----* 239
echo #declare X = 2.38 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE238.TGA 

rem Frame Number ----* 240
echo #declare X = 2.39 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE239.TGA 

rem Frame Number ----* 241
echo #declare X = 2.40 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE240.TGA 

rem Frame Number ----* 242
echo #declare X = 2.41 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE241.TGA 

rem Frame Number ----* 243
echo #declare X = 2.42 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE242.TGA 

rem Frame Number ----* 244
echo #declare X = 2.43 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE243.TGA 

rem Frame Number ----* 245
echo #declare X = 2.44 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE244.TGA 

rem Frame Number ----* 246
echo #declare X = 2.45 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE245.TGA 

rem Frame Number ----* 247
echo #declare X = 2.46 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE246.TGA 

rem Frame Number ----* 248
echo #declare X = 2.47 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE247.TGA 

rem Frame Number ----* 249
echo #declare X = 2.48 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE248.TGA 

rem Frame Number ----* 250
echo #declare X = 2.49 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE249.TGA 

rem Frame Number ----* 251
echo #declare X = 2.50 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE250.TGA 

rem Frame Number ----* 252
echo #declare X = 2.51 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE251.TGA 

rem Frame Number ----* 253
echo #declare X = 2.52 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE252.TGA 

rem Frame Number ----* 254
echo #declare X = 2.53 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE253.TGA 

rem Frame Number ----* 255
echo #declare X = 2.54 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE254.TGA 

rem Frame Number ----* 256
echo #declare X = 2.55 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE255.TGA 

rem Frame Number ----* 257
echo #declare X = 2.56 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE256.TGA 

rem Frame Number ----* 258
echo #declare X = 2.57 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE257.TGA 

rem Frame Number ----* 259
echo #declare X = 2.58 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE258.TGA 

rem Frame Number ----* 260
echo #declare X = 2.59 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE259.TGA 

rem Frame Number ----* 261
echo #declare X = 2.60 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE260.TGA 

rem Frame Number ----* 262
echo #declare X = 2.61 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE261.TGA 

rem Frame Number ----* 263
echo #declare X = 2.62 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE262.TGA 

rem Frame Number ----* 264
echo #declare X = 2.63 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE263.TGA 

rem Frame Number ----* 265
echo #declare X = 2.64 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE264.TGA 

rem Frame Number ----* 266
echo #declare X = 2.65 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE265.TGA 

rem Frame Number ----* 267
echo #declare X = 2.66 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE266.TGA 

rem Frame Number ----* 268
echo #declare X = 2.67 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE267.TGA 

rem Frame Number ----* 269
echo #declare X = 2.68 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE268.TGA 

rem Frame Number ----* 270
echo #declare X = 2.69 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE269.TGA 

rem Frame Number ----* 271
echo #declare X = 2.70 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE270.TGA 

rem Frame Number ----* 272
echo #declare X = 2.71 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE271.TGA 

rem Frame Number ----* 273
echo #declare X = 2.72 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE272.TGA 

rem Frame Number ----* 274
echo #declare X = 2.73 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE273.TGA 

rem Frame Number ----* 275
echo #declare X = 2.74 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE274.TGA 

rem Frame Number ----* 276
echo #declare X = 2.75 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE275.TGA 

rem Frame Number ----* 277
echo #declare X = 2.76 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE276.TGA 

rem Frame Number ----* 278
echo #declare X = 2.77 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE277.TGA 

rem Frame Number ----* 279
echo #declare X = 2.78 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE278.TGA 

rem Frame Number ----* 280
echo #declare X = 2.79 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE279.TGA 

rem Frame Number ----* 281
echo #declare X = 2.80 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE280.TGA 

rem Frame Number ----* 282
echo #declare X = 2.81 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE281.TGA 

rem Frame Number ----* 283
echo #declare X = 2.82 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE282.TGA 

rem Frame Number ----* 284
echo #declare X = 2.83 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE283.TGA 

rem Frame Number ----* 285
echo #declare X = 2.84 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE284.TGA 

rem Frame Number ----* 286
echo #declare X = 2.85 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE285.TGA 

rem Frame Number ----* 287
echo #declare X = 2.86 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE286.TGA 

rem Frame Number ----* 288
echo #declare X = 2.87 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE287.TGA 

rem Frame Number ----* 289
echo #declare X = 2.88 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE288.TGA 

rem Frame Number ----* 290
echo #declare X = 2.89 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE289.TGA 

rem Frame Number ----* 291
echo #declare X = 2.90 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE290.TGA 

rem Frame Number ----* 292
echo #declare X = 2.91 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE291.TGA 

rem Frame Number ----* 293
echo #declare X = 2.92 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE292.TGA 

rem Frame Number ----* 294
echo #declare X = 2.93 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE293.TGA 

rem Frame Number ----* 295
echo #declare X = 2.94 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE294.TGA 

rem Frame Number ----* 296
echo #declare X = 2.95 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE295.TGA 

rem Frame Number ----* 297
echo #declare X = 2.96 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE296.TGA 

rem Frame Number ----* 298
echo #declare X = 2.97 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE297.TGA 

rem Frame Number ----* 299
echo #declare X = 2.98 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE298.TGA 

rem Frame Number ----* 300
echo #declare X = 2.99 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE299.TGA 

rem Frame Number ----* 301
echo #declare X = 3.00 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE300.TGA 

rem Frame Number ----* 302
echo #declare X = 3.01 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE301.TGA 

rem Frame Number ----* 303
echo #declare X = 3.02 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE302.TGA 

rem Frame Number ----* 304
echo #declare X = 3.03 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE303.TGA 

rem Frame Number ----* 305
echo #declare X = 3.04 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE304.TGA 

rem Frame Number ----* 306
echo #declare X = 3.05 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE305.TGA 

rem Frame Number ----* 307
echo #declare X = 3.06 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE306.TGA 

rem Frame Number ----* 308
echo #declare X = 3.07 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE307.TGA 

rem Frame Number ----* 309
echo #declare X = 3.08 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE308.TGA 

rem Frame Number ----* 310
echo #declare X = 3.09 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE309.TGA 

rem Frame Number ----* 311
echo #declare X = 3.10 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE310.TGA 

rem Frame Number ----* 312
echo #declare X = 3.11 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE311.TGA 

rem Frame Number ----* 313
echo #declare X = 3.12 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE312.TGA 

rem Frame Number ----* 314
echo #declare X = 3.13 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE313.TGA 

rem Frame Number ----* 315
echo #declare X = 3.14 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE314.TGA 

rem Frame Number ----* 316
echo #declare X = 3.15 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE315.TGA 

rem Frame Number ----* 317
echo #declare X = 3.16 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE316.TGA 

rem Frame Number ----* 318
echo #declare X = 3.17 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE317.TGA 

rem Frame Number ----* 319
echo #declare X = 3.18 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE318.TGA 

rem Frame Number ----* 320
echo #declare X = 3.19 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE319.TGA 

rem Frame Number ----* 321
echo #declare X = 3.20 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE320.TGA 

rem Frame Number ----* 322
echo #declare X = 3.21 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE321.TGA 

rem Frame Number ----* 323
echo #declare X = 3.22 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE322.TGA 

rem Frame Number ----* 324
echo #declare X = 3.23 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE323.TGA 

rem Frame Number ----* 325
echo #declare X = 3.24 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE324.TGA 

rem Frame Number ----* 326
echo #declare X = 3.25 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE325.TGA 

rem Frame Number ----* 327
echo #declare X = 3.26 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE326.TGA 

rem Frame Number ----* 328
echo #declare X = 3.27 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE327.TGA 

rem Frame Number ----* 329
echo #declare X = 3.28 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE328.TGA 

rem Frame Number ----* 330
echo #declare X = 3.29 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE329.TGA 

rem Frame Number ----* 331
echo #declare X = 3.30 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE330.TGA 

rem Frame Number ----* 332
echo #declare X = 3.31 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE331.TGA 

rem Frame Number ----* 333
echo #declare X = 3.32 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE332.TGA 

rem Frame Number ----* 334
echo #declare X = 3.33 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE333.TGA 

rem Frame Number ----* 335
echo #declare X = 3.34 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE334.TGA 

rem Frame Number ----* 336
echo #declare X = 3.35 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE335.TGA 

rem Frame Number ----* 337
echo #declare X = 3.36 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE336.TGA 

rem Frame Number ----* 338
echo #declare X = 3.37 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE337.TGA 

rem Frame Number ----* 339
echo #declare X = 3.38 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE338.TGA 

rem Frame Number ----* 340
echo #declare X = 3.39 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE339.TGA 

rem Frame Number ----* 341
echo #declare X = 3.40 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE340.TGA 

rem Frame Number ----* 342
echo #declare X = 3.41 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE341.TGA 

rem Frame Number ----* 343
echo #declare X = 3.42 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE342.TGA 

rem Frame Number ----* 344
echo #declare X = 3.43 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE343.TGA 

rem Frame Number ----* 345
echo #declare X = 3.44 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE344.TGA 

rem Frame Number ----* 346
echo #declare X = 3.45 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE345.TGA 

rem Frame Number ----* 347
echo #declare X = 3.46 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE346.TGA 

rem Frame Number ----* 348
echo #declare X = 3.47 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE347.TGA 

rem Frame Number ----* 349
echo #declare X = 3.48 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE348.TGA 

rem Frame Number ----* 350
echo #declare X = 3.49 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE349.TGA 

rem Frame Number ----* 351
echo #declare X = 3.50 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE350.TGA 

rem Frame Number ----* 352
echo #declare X = 3.51 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE351.TGA 

rem Frame Number ----* 353
echo #declare X = 3.52 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE352.TGA 

rem Frame Number ----* 354
echo #declare X = 3.53 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE353.TGA 

rem Frame Number ----* 355
echo #declare X = 3.54 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE354.TGA 

rem Frame Number ----* 356
echo #declare X = 3.55 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE355.TGA 

rem Frame Number ----* 357
echo #declare X = 3.56 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE356.TGA 

rem Frame Number ----* 358
echo #declare X = 3.57 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE357.TGA 

rem Frame Number ----* 359
echo #declare X = 3.58 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE358.TGA 

rem Frame Number ----* 360
echo #declare X = 3.59 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE359.TGA 

rem Frame Number ----* 361
echo #declare X = 3.60 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE360.TGA 

rem Frame Number ----* 362
echo #declare X = 3.61 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE361.TGA 

rem Frame Number ----* 363
echo #declare X = 3.62 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE362.TGA 

rem Frame Number ----* 364
echo #declare X = 3.63 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE363.TGA 

rem Frame Number ----* 365
echo #declare X = 3.64 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE364.TGA 

rem Frame Number ----* 366
echo #declare X = 3.65 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE365.TGA 

rem Frame Number ----* 367
echo #declare X = 3.66 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE366.TGA 

rem Frame Number ----* 368
echo #declare X = 3.67 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE367.TGA 

rem Frame Number ----* 369
echo #declare X = 3.68 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE368.TGA 

rem Frame Number ----* 370
echo #declare X = 3.69 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE369.TGA 

rem Frame Number ----* 371
echo #declare X = 3.70 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE370.TGA 

rem Frame Number ----* 372
echo #declare X = 3.71 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE371.TGA 

rem Frame Number ----* 373
echo #declare X = 3.72 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE372.TGA 

rem Frame Number ----* 374
echo #declare X = 3.73 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE373.TGA 

rem Frame Number ----* 375
echo #declare X = 3.74 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE374.TGA 

rem Frame Number ----* 376
echo #declare X = 3.75 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE375.TGA 

rem Frame Number ----* 377
echo #declare X = 3.76 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE376.TGA 

rem Frame Number ----* 378
echo #declare X = 3.77 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE377.TGA 

rem Frame Number ----* 379
echo #declare X = 3.78 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE378.TGA 

rem Frame Number ----* 380
echo #declare X = 3.79 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE379.TGA 

rem Frame Number ----* 381
echo #declare X = 3.80 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE380.TGA 

rem Frame Number ----* 382
echo #declare X = 3.81 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE381.TGA 

rem Frame Number ----* 383
echo #declare X = 3.82 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE382.TGA 

rem Frame Number ----* 384
echo #declare X = 3.83 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE383.TGA 

rem Frame Number ----* 385
echo #declare X = 3.84 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE384.TGA 

rem Frame Number ----* 386
echo #declare X = 3.85 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE385.TGA 

rem Frame Number ----* 387
echo #declare X = 3.86 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE386.TGA 

rem Frame Number ----* 388
echo #declare X = 3.87 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE387.TGA 

rem Frame Number ----* 389
echo #declare X = 3.88 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE388.TGA 

rem Frame Number ----* 390
echo #declare X = 3.89 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE389.TGA 

rem Frame Number ----* 391
echo #declare X = 3.90 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE390.TGA 

rem Frame Number ----* 392
echo #declare X = 3.91 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE391.TGA 

rem Frame Number ----* 393
echo #declare X = 3.92 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE392.TGA 

rem Frame Number ----* 394
echo #declare X = 3.93 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE393.TGA 

rem Frame Number ----* 395
echo #declare X = 3.94 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE394.TGA 

rem Frame Number ----* 396
echo #declare X = 3.95 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE395.TGA 

rem Frame Number ----* 397
echo #declare X = 3.96 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE396.TGA 

rem Frame Number ----* 398
echo #declare X = 3.97 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE397.TGA 

rem Frame Number ----* 399
echo #declare X = 3.98 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE398.TGA 

rem Frame Number ----* 400
echo #declare X = 3.99 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE399.TGA 

rem Frame Number ----* 401
echo #declare X = 4.00 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE400.TGA 

rem Frame Number ----* 402
echo #declare X = 4.01 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE401.TGA 

rem Frame Number ----* 403
echo #declare X = 4.02 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE402.TGA 

rem Frame Number ----* 404
echo #declare X = 4.03 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE403.TGA 

rem Frame Number ----* 405
echo #declare X = 4.04 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE404.TGA 

rem Frame Number ----* 406
echo #declare X = 4.05 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE405.TGA 

rem Frame Number ----* 407
echo #declare X = 4.06 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE406.TGA 

rem Frame Number ----* 408
echo #declare X = 4.07 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE407.TGA 

rem Frame Number ----* 409
echo #declare X = 4.08 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE408.TGA 

rem Frame Number ----* 410
echo #declare X = 4.09 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE409.TGA 

rem Frame Number ----* 411
echo #declare X = 4.10 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE410.TGA 

rem Frame Number ----* 412
echo #declare X = 4.11 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE411.TGA 

rem Frame Number ----* 413
echo #declare X = 4.12 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE412.TGA 

rem Frame Number ----* 414
echo #declare X = 4.13 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE413.TGA 

rem Frame Number ----* 415
echo #declare X = 4.14 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE414.TGA 

rem Frame Number ----* 416
echo #declare X = 4.15 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE415.TGA 

rem Frame Number ----* 417
echo #declare X = 4.16 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE416.TGA 

rem Frame Number ----* 418
echo #declare X = 4.17 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE417.TGA 

rem Frame Number ----* 419
echo #declare X = 4.18 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE418.TGA 

rem Frame Number ----* 420
echo #declare X = 4.19 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE419.TGA 

rem Frame Number ----* 421
echo #declare X = 4.20 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE420.TGA 

rem Frame Number ----* 422
echo #declare X = 4.21 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE421.TGA 

rem Frame Number ----* 423
echo #declare X = 4.22 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE422.TGA 

rem Frame Number ----* 424
echo #declare X = 4.23 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE423.TGA 

rem Frame Number ----* 425
echo #declare X = 4.24 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE424.TGA 

rem Frame Number ----* 426
echo #declare X = 4.25 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE425.TGA 

rem Frame Number ----* 427
echo #declare X = 4.26 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE426.TGA 

rem Frame Number ----* 428
echo #declare X = 4.27 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE427.TGA 

rem Frame Number ----* 429
echo #declare X = 4.28 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE428.TGA 

rem Frame Number ----* 430
echo #declare X = 4.29 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE429.TGA 

rem Frame Number ----* 431
echo #declare X = 4.30 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE430.TGA 

rem Frame Number ----* 432
echo #declare X = 4.31 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE431.TGA 

rem Frame Number ----* 433
echo #declare X = 4.32 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE432.TGA 

rem Frame Number ----* 434
echo #declare X = 4.33 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE433.TGA 

rem Frame Number ----* 435
echo #declare X = 4.34 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE434.TGA 

rem Frame Number ----* 436
echo #declare X = 4.35 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE435.TGA 

rem Frame Number ----* 437
echo #declare X = 4.36 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE436.TGA 

rem Frame Number ----* 438
echo #declare X = 4.37 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE437.TGA 

rem Frame Number ----* 439
echo #declare X = 4.38 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE438.TGA 

rem Frame Number ----* 440
echo #declare X = 4.39 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE439.TGA 

rem Frame Number ----* 441
echo #declare X = 4.40 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE440.TGA 

rem Frame Number ----* 442
echo #declare X = 4.41 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE441.TGA 

rem Frame Number ----* 443
echo #declare X = 4.42 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE442.TGA 

rem Frame Number ----* 444
echo #declare X = 4.43 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE443.TGA 

rem Frame Number ----* 445
echo #declare X = 4.44 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE444.TGA 

rem Frame Number ----* 446
echo #declare X = 4.45 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE445.TGA 

rem Frame Number ----* 447
echo #declare X = 4.46 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE446.TGA 

rem Frame Number ----* 448
echo #declare X = 4.47 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE447.TGA 

rem Frame Number ----* 449
echo #declare X = 4.48 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE448.TGA 

rem Frame Number ----* 450
echo #declare X = 4.49 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE449.TGA 

rem Frame Number ----* 451
echo #declare X = 4.50 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE450.TGA 

rem Frame Number ----* 452
echo #declare X = 4.51 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE451.TGA 

rem Frame Number ----* 453
echo #declare X = 4.52 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE452.TGA 

rem Frame Number ----* 454
echo #declare X = 4.53 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE453.TGA 

rem Frame Number ----* 455
echo #declare X = 4.54 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE454.TGA 

rem Frame Number ----* 456
echo #declare X = 4.55 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE455.TGA 

rem Frame Number ----* 457
echo #declare X = 4.56 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE456.TGA 

rem Frame Number ----* 458
echo #declare X = 4.57 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE457.TGA 

rem Frame Number ----* 459
echo #declare X = 4.58 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE458.TGA 

rem Frame Number ----* 460
echo #declare X = 4.59 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE459.TGA 

rem Frame Number ----* 461
echo #declare X = 4.60 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE460.TGA 

rem Frame Number ----* 462
echo #declare X = 4.61 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE461.TGA 

rem Frame Number ----* 463
echo #declare X = 4.62 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE462.TGA 

rem Frame Number ----* 464
echo #declare X = 4.63 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE463.TGA 

rem Frame Number ----* 465
echo #declare X = 4.64 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE464.TGA 

rem Frame Number ----* 466
echo #declare X = 4.65 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE465.TGA 

rem Frame Number ----* 467
echo #declare X = 4.66 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE466.TGA 

rem Frame Number ----* 468
echo #declare X = 4.67 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE467.TGA 

rem Frame Number ----* 469
echo #declare X = 4.68 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE468.TGA 

rem Frame Number ----* 470
echo #declare X = 4.69 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE469.TGA 

rem Frame Number ----* 471
echo #declare X = 4.70 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE470.TGA 

rem Frame Number ----* 472
echo #declare X = 4.71 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE471.TGA 

rem Frame Number ----* 473
echo #declare X = 4.72 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE472.TGA 

rem Frame Number ----* 474
echo #declare X = 4.73 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE473.TGA 

rem Frame Number ----* 475
echo #declare X = 4.74 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE474.TGA 

rem Frame Number ----* 476
echo #declare X = 4.75 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE475.TGA 

rem Frame Number ----* 477
echo #declare X = 4.76 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE476.TGA 

rem Frame Number ----* 478
echo #declare X = 4.77 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE477.TGA 

rem Frame Number ----* 479
echo #declare X = 4.78 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE478.TGA 

rem Frame Number ----* 480
echo #declare X = 4.79 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE479.TGA 

rem Frame Number ----* 481
echo #declare X = 4.80 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE480.TGA 

rem Frame Number ----* 482
echo #declare X = 4.81 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE481.TGA 

rem Frame Number ----* 483
echo #declare X = 4.82 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE482.TGA 

rem Frame Number ----* 484
echo #declare X = 4.83 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE483.TGA 

rem Frame Number ----* 485
echo #declare X = 4.84 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE484.TGA 

rem Frame Number ----* 486
echo #declare X = 4.85 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE485.TGA 

rem Frame Number ----* 487
echo #declare X = 4.86 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE486.TGA 

rem Frame Number ----* 488
echo #declare X = 4.87 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE487.TGA 

rem Frame Number ----* 489
echo #declare X = 4.88 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE488.TGA 

rem Frame Number ----* 490
echo #declare X = 4.89 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE489.TGA 

rem Frame Number ----* 491
echo #declare X = 4.90 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE490.TGA 

rem Frame Number ----* 492
echo #declare X = 4.91 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE491.TGA 

rem Frame Number ----* 493
echo #declare X = 4.92 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE492.TGA 

rem Frame Number ----* 494
echo #declare X = 4.93 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE493.TGA 

rem Frame Number ----* 495
echo #declare X = 4.94 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE494.TGA 

rem Frame Number ----* 496
echo #declare X = 4.95 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE495.TGA 

rem Frame Number ----* 497
echo #declare X = 4.96 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE496.TGA 

rem Frame Number ----* 498
echo #declare X = 4.97 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE497.TGA 

rem Frame Number ----* 499
echo #declare X = 4.99 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE498.TGA 

rem Frame Number ----* 500
echo #declare X = 5.00 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE499.TGA 

rem Frame Number ----* 501
echo #declare X = 5.01 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE500.TGA 

rem Frame Number ----* 502
echo #declare X = 5.02 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE501.TGA 

rem Frame Number ----* 503
echo #declare X = 5.03 > big.inc
echo #declare W = 1.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE502.TGA 

rem Frame Number ----* 504
echo #declare X = 5.04 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE503.TGA 

rem Frame Number ----* 505
echo #declare X = 5.05 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE504.TGA 

rem Frame Number ----* 506
echo #declare X = 5.06 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE505.TGA 

rem Frame Number ----* 507
echo #declare X = 5.07 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE506.TGA 

rem Frame Number ----* 508
echo #declare X = 5.08 > big.inc
echo #declare W = 0.99 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE507.TGA 

rem Frame Number ----* 509
echo #declare X = 5.09 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE508.TGA 

rem Frame Number ----* 510
echo #declare X = 5.10 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE509.TGA 

rem Frame Number ----* 511
echo #declare X = 5.11 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE510.TGA 

rem Frame Number ----* 512
echo #declare X = 5.12 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE511.TGA 

rem Frame Number ----* 513
echo #declare X = 5.13 > big.inc
echo #declare W = 0.98 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE512.TGA 

rem Frame Number ----* 514
echo #declare X = 5.14 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE513.TGA 

rem Frame Number ----* 515
echo #declare X = 5.15 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE514.TGA 

rem Frame Number ----* 516
echo #declare X = 5.16 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE515.TGA 

rem Frame Number ----* 517
echo #declare X = 5.17 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE516.TGA 

rem Frame Number ----* 518
echo #declare X = 5.18 > big.inc
echo #declare W = 0.97 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE517.TGA 

rem Frame Number ----* 519
echo #declare X = 5.19 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE518.TGA 

rem Frame Number ----* 520
echo #declare X = 5.20 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE519.TGA 

rem Frame Number ----* 521
echo #declare X = 5.21 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE520.TGA 

rem Frame Number ----* 522
echo #declare X = 5.22 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE521.TGA 

rem Frame Number ----* 523
echo #declare X = 5.23 > big.inc
echo #declare W = 0.96 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE522.TGA 

rem Frame Number ----* 524
echo #declare X = 5.24 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE523.TGA 

rem Frame Number ----* 525
echo #declare X = 5.25 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE524.TGA 

rem Frame Number ----* 526
echo #declare X = 5.26 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE525.TGA 

rem Frame Number ----* 527
echo #declare X = 5.27 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE526.TGA 

rem Frame Number ----* 528
echo #declare X = 5.28 > big.inc
echo #declare W = 0.95 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE527.TGA 

rem Frame Number ----* 529
echo #declare X = 5.29 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE528.TGA 

rem Frame Number ----* 530
echo #declare X = 5.30 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE529.TGA 

rem Frame Number ----* 531
echo #declare X = 5.31 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE530.TGA 

rem Frame Number ----* 532
echo #declare X = 5.32 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE531.TGA 

rem Frame Number ----* 533
echo #declare X = 5.33 > big.inc
echo #declare W = 0.94 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE532.TGA 

rem Frame Number ----* 534
echo #declare X = 5.34 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE533.TGA 

rem Frame Number ----* 535
echo #declare X = 5.35 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE534.TGA 

rem Frame Number ----* 536
echo #declare X = 5.36 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE535.TGA 

rem Frame Number ----* 537
echo #declare X = 5.37 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE536.TGA 

rem Frame Number ----* 538
echo #declare X = 5.38 > big.inc
echo #declare W = 0.93 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE537.TGA 

rem Frame Number ----* 539
echo #declare X = 5.39 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE538.TGA 

rem Frame Number ----* 540
echo #declare X = 5.40 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE539.TGA 

rem Frame Number ----* 541
echo #declare X = 5.41 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE540.TGA 

rem Frame Number ----* 542
echo #declare X = 5.42 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE541.TGA 

rem Frame Number ----* 543
echo #declare X = 5.43 > big.inc
echo #declare W = 0.92 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE542.TGA 

rem Frame Number ----* 544
echo #declare X = 5.44 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE543.TGA 

rem Frame Number ----* 545
echo #declare X = 5.45 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE544.TGA 

rem Frame Number ----* 546
echo #declare X = 5.46 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE545.TGA 

rem Frame Number ----* 547
echo #declare X = 5.47 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE546.TGA 

rem Frame Number ----* 548
echo #declare X = 5.48 > big.inc
echo #declare W = 0.91 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE547.TGA 

rem Frame Number ----* 549
echo #declare X = 5.49 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE548.TGA 

rem Frame Number ----* 550
echo #declare X = 5.50 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE549.TGA 

rem Frame Number ----* 551
echo #declare X = 5.51 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE550.TGA 

rem Frame Number ----* 552
echo #declare X = 5.52 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE551.TGA 

rem Frame Number ----* 553
echo #declare X = 5.53 > big.inc
echo #declare W = 0.90 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE552.TGA 

rem Frame Number ----* 554
echo #declare X = 5.54 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE553.TGA 

rem Frame Number ----* 555
echo #declare X = 5.55 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE554.TGA 

rem Frame Number ----* 556
echo #declare X = 5.56 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE555.TGA 

rem Frame Number ----* 557
echo #declare X = 5.57 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE556.TGA 

rem Frame Number ----* 558
echo #declare X = 5.58 > big.inc
echo #declare W = 0.89 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE557.TGA 

rem Frame Number ----* 559
echo #declare X = 5.59 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE558.TGA 

rem Frame Number ----* 560
echo #declare X = 5.60 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE559.TGA 

rem Frame Number ----* 561
echo #declare X = 5.61 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE560.TGA 

rem Frame Number ----* 562
echo #declare X = 5.62 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE561.TGA 

rem Frame Number ----* 563
echo #declare X = 5.63 > big.inc
echo #declare W = 0.88 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE562.TGA 

rem Frame Number ----* 564
echo #declare X = 5.64 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE563.TGA 

rem Frame Number ----* 565
echo #declare X = 5.65 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE564.TGA 

rem Frame Number ----* 566
echo #declare X = 5.66 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE565.TGA 

rem Frame Number ----* 567
echo #declare X = 5.67 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE566.TGA 

rem Frame Number ----* 568
echo #declare X = 5.68 > big.inc
echo #declare W = 0.87 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE567.TGA 

rem Frame Number ----* 569
echo #declare X = 5.69 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE568.TGA 

rem Frame Number ----* 570
echo #declare X = 5.70 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE569.TGA 

rem Frame Number ----* 571
echo #declare X = 5.71 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE570.TGA 

rem Frame Number ----* 572
echo #declare X = 5.72 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE571.TGA 

rem Frame Number ----* 573
echo #declare X = 5.73 > big.inc
echo #declare W = 0.86 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE572.TGA 

rem Frame Number ----* 574
echo #declare X = 5.74 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE573.TGA 

rem Frame Number ----* 575
echo #declare X = 5.75 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE574.TGA 

rem Frame Number ----* 576
echo #declare X = 5.76 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE575.TGA 

rem Frame Number ----* 577
echo #declare X = 5.77 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE576.TGA 

rem Frame Number ----* 578
echo #declare X = 5.78 > big.inc
echo #declare W = 0.85 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE577.TGA 

rem Frame Number ----* 579
echo #declare X = 5.79 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE578.TGA 

rem Frame Number ----* 580
echo #declare X = 5.80 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE579.TGA 

rem Frame Number ----* 581
echo #declare X = 5.81 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE580.TGA 

rem Frame Number ----* 582
echo #declare X = 5.82 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE581.TGA 

rem Frame Number ----* 583
echo #declare X = 5.83 > big.inc
echo #declare W = 0.84 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE582.TGA 

rem Frame Number ----* 584
echo #declare X = 5.84 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE583.TGA 

rem Frame Number ----* 585
echo #declare X = 5.85 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE584.TGA 

rem Frame Number ----* 586
echo #declare X = 5.86 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE585.TGA 

rem Frame Number ----* 587
echo #declare X = 5.87 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE586.TGA 

rem Frame Number ----* 588
echo #declare X = 5.88 > big.inc
echo #declare W = 0.83 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE587.TGA 

rem Frame Number ----* 589
echo #declare X = 5.89 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE588.TGA 

rem Frame Number ----* 590
echo #declare X = 5.90 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE589.TGA 

rem Frame Number ----* 591
echo #declare X = 5.91 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE590.TGA 

rem Frame Number ----* 592
echo #declare X = 5.92 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE591.TGA 

rem Frame Number ----* 593
echo #declare X = 5.93 > big.inc
echo #declare W = 0.82 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE592.TGA 

rem Frame Number ----* 594
echo #declare X = 5.94 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE593.TGA 

rem Frame Number ----* 595
echo #declare X = 5.95 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE594.TGA 

rem Frame Number ----* 596
echo #declare X = 5.96 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE595.TGA 

rem Frame Number ----* 597
echo #declare X = 5.97 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE596.TGA 

rem Frame Number ----* 598
echo #declare X = 5.98 > big.inc
echo #declare W = 0.81 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE597.TGA 

rem Frame Number ----* 599
echo #declare X = 5.99 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE598.TGA 

rem Frame Number ----* 600
echo #declare X = 6.00 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE599.TGA 

rem Frame Number ----* 601
echo #declare X = 6.01 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE600.TGA 

rem Frame Number ----* 602
echo #declare X = 6.02 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE601.TGA 

rem Frame Number ----* 603
echo #declare X = 6.03 > big.inc
echo #declare W = 0.80 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE602.TGA 

rem Frame Number ----* 604
echo #declare X = 6.04 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE603.TGA 

rem Frame Number ----* 605
echo #declare X = 6.05 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE604.TGA 

rem Frame Number ----* 606
echo #declare X = 6.06 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE605.TGA 

rem Frame Number ----* 607
echo #declare X = 6.07 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE606.TGA 

rem Frame Number ----* 608
echo #declare X = 6.08 > big.inc
echo #declare W = 0.79 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE607.TGA 

rem Frame Number ----* 609
echo #declare X = 6.09 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE608.TGA 

rem Frame Number ----* 610
echo #declare X = 6.10 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE609.TGA 

rem Frame Number ----* 611
echo #declare X = 6.11 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE610.TGA 

rem Frame Number ----* 612
echo #declare X = 6.12 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE611.TGA 

rem Frame Number ----* 613
echo #declare X = 6.13 > big.inc
echo #declare W = 0.78 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE612.TGA 

rem Frame Number ----* 614
echo #declare X = 6.14 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE613.TGA 

rem Frame Number ----* 615
echo #declare X = 6.15 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE614.TGA 

rem Frame Number ----* 616
echo #declare X = 6.16 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE615.TGA 

rem Frame Number ----* 617
echo #declare X = 6.17 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE616.TGA 

rem Frame Number ----* 618
echo #declare X = 6.18 > big.inc
echo #declare W = 0.77 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE617.TGA 

rem Frame Number ----* 619
echo #declare X = 6.19 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE618.TGA 

rem Frame Number ----* 620
echo #declare X = 6.20 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE619.TGA 

rem Frame Number ----* 621
echo #declare X = 6.21 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE620.TGA 

rem Frame Number ----* 622
echo #declare X = 6.22 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE621.TGA 

rem Frame Number ----* 623
echo #declare X = 6.23 > big.inc
echo #declare W = 0.76 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE622.TGA 

rem Frame Number ----* 624
echo #declare X = 6.24 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE623.TGA 

rem Frame Number ----* 625
echo #declare X = 6.25 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE624.TGA 

rem Frame Number ----* 626
echo #declare X = 6.26 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE625.TGA 

rem Frame Number ----* 627
echo #declare X = 6.27 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE626.TGA 

rem Frame Number ----* 628
echo #declare X = 6.28 > big.inc
echo #declare W = 0.75 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE627.TGA 

rem Frame Number ----* 629
echo #declare X = 6.29 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE628.TGA 

rem Frame Number ----* 630
echo #declare X = 6.30 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE629.TGA 

rem Frame Number ----* 631
echo #declare X = 6.31 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE630.TGA 

rem Frame Number ----* 632
echo #declare X = 6.32 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE631.TGA 

rem Frame Number ----* 633
echo #declare X = 6.33 > big.inc
echo #declare W = 0.74 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE632.TGA 

rem Frame Number ----* 634
echo #declare X = 6.34 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE633.TGA 

rem Frame Number ----* 635
echo #declare X = 6.35 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE634.TGA 

rem Frame Number ----* 636
echo #declare X = 6.36 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE635.TGA 

rem Frame Number ----* 637
echo #declare X = 6.37 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE636.TGA 

rem Frame Number ----* 638
echo #declare X = 6.38 > big.inc
echo #declare W = 0.73 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE637.TGA 

rem Frame Number ----* 639
echo #declare X = 6.39 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE638.TGA 

rem Frame Number ----* 640
echo #declare X = 6.40 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE639.TGA 

rem Frame Number ----* 641
echo #declare X = 6.41 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE640.TGA 

rem Frame Number ----* 642
echo #declare X = 6.42 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE641.TGA 

rem Frame Number ----* 643
echo #declare X = 6.43 > big.inc
echo #declare W = 0.72 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE642.TGA 

rem Frame Number ----* 644
echo #declare X = 6.44 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE643.TGA 

rem Frame Number ----* 645
echo #declare X = 6.45 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE644.TGA 

rem Frame Number ----* 646
echo #declare X = 6.46 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE645.TGA 

rem Frame Number ----* 647
echo #declare X = 6.47 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE646.TGA 

rem Frame Number ----* 648
echo #declare X = 6.48 > big.inc
echo #declare W = 0.71 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE647.TGA 

rem Frame Number ----* 649
echo #declare X = 6.49 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE648.TGA 

rem Frame Number ----* 650
echo #declare X = 6.50 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE649.TGA 

rem Frame Number ----* 651
echo #declare X = 6.51 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE650.TGA 

rem Frame Number ----* 652
echo #declare X = 6.52 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE651.TGA 

rem Frame Number ----* 653
echo #declare X = 6.53 > big.inc
echo #declare W = 0.70 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE652.TGA 

rem Frame Number ----* 654
echo #declare X = 6.54 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE653.TGA 

rem Frame Number ----* 655
echo #declare X = 6.55 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE654.TGA 

rem Frame Number ----* 656
echo #declare X = 6.56 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE655.TGA 

rem Frame Number ----* 657
echo #declare X = 6.57 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE656.TGA 

rem Frame Number ----* 658
echo #declare X = 6.58 > big.inc
echo #declare W = 0.69 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE657.TGA 

rem Frame Number ----* 659
echo #declare X = 6.59 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE658.TGA 

rem Frame Number ----* 660
echo #declare X = 6.60 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE659.TGA 

rem Frame Number ----* 661
echo #declare X = 6.61 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE660.TGA 

rem Frame Number ----* 662
echo #declare X = 6.62 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE661.TGA 

rem Frame Number ----* 663
echo #declare X = 6.63 > big.inc
echo #declare W = 0.68 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE662.TGA 

rem Frame Number ----* 664
echo #declare X = 6.64 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE663.TGA 

rem Frame Number ----* 665
echo #declare X = 6.65 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE664.TGA 

rem Frame Number ----* 666
echo #declare X = 6.66 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE665.TGA 

rem Frame Number ----* 667
echo #declare X = 6.67 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE666.TGA 

rem Frame Number ----* 668
echo #declare X = 6.68 > big.inc
echo #declare W = 0.67 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE667.TGA 

rem Frame Number ----* 669
echo #declare X = 6.69 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE668.TGA 

rem Frame Number ----* 670
echo #declare X = 6.70 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE669.TGA 

rem Frame Number ----* 671
echo #declare X = 6.71 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE670.TGA 

rem Frame Number ----* 672
echo #declare X = 6.72 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE671.TGA 

rem Frame Number ----* 673
echo #declare X = 6.73 > big.inc
echo #declare W = 0.66 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE672.TGA 

rem Frame Number ----* 674
echo #declare X = 6.74 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE673.TGA 

rem Frame Number ----* 675
echo #declare X = 6.75 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE674.TGA 

rem Frame Number ----* 676
echo #declare X = 6.76 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE675.TGA 

rem Frame Number ----* 677
echo #declare X = 6.77 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE676.TGA 

rem Frame Number ----* 678
echo #declare X = 6.78 > big.inc
echo #declare W = 0.65 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE677.TGA 

rem Frame Number ----* 679
echo #declare X = 6.79 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE678.TGA 

rem Frame Number ----* 680
echo #declare X = 6.80 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE679.TGA 

rem Frame Number ----* 681
echo #declare X = 6.81 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE680.TGA 

rem Frame Number ----* 682
echo #declare X = 6.82 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE681.TGA 

rem Frame Number ----* 683
echo #declare X = 6.83 > big.inc
echo #declare W = 0.64 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE682.TGA 

rem Frame Number ----* 684
echo #declare X = 6.84 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE683.TGA 

rem Frame Number ----* 685
echo #declare X = 6.85 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE684.TGA 

rem Frame Number ----* 686
echo #declare X = 6.86 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE685.TGA 

rem Frame Number ----* 687
echo #declare X = 6.87 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE686.TGA 

rem Frame Number ----* 688
echo #declare X = 6.88 > big.inc
echo #declare W = 0.63 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE687.TGA 

rem Frame Number ----* 689
echo #declare X = 6.89 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE688.TGA 

rem Frame Number ----* 690
echo #declare X = 6.90 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE689.TGA 

rem Frame Number ----* 691
echo #declare X = 6.91 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE690.TGA 

rem Frame Number ----* 692
echo #declare X = 6.92 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE691.TGA 

rem Frame Number ----* 693
echo #declare X = 6.93 > big.inc
echo #declare W = 0.62 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE692.TGA 

rem Frame Number ----* 694
echo #declare X = 6.94 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE693.TGA 

rem Frame Number ----* 695
echo #declare X = 6.95 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE694.TGA 

rem Frame Number ----* 696
echo #declare X = 6.96 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE695.TGA 

rem Frame Number ----* 697
echo #declare X = 6.97 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE696.TGA 

rem Frame Number ----* 698
echo #declare X = 6.98 > big.inc
echo #declare W = 0.61 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE697.TGA 

rem Frame Number ----* 699
echo #declare X = 6.99 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE698.TGA 

rem Frame Number ----* 700
echo #declare X = 7.00 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE699.TGA 

rem Frame Number ----* 701
echo #declare X = 7.01 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE700.TGA 

rem Frame Number ----* 702
echo #declare X = 7.02 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE701.TGA 

rem Frame Number ----* 703
echo #declare X = 7.03 > big.inc
echo #declare W = 0.60 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE702.TGA 

rem Frame Number ----* 704
echo #declare X = 7.04 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE703.TGA 

rem Frame Number ----* 705
echo #declare X = 7.05 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE704.TGA 

rem Frame Number ----* 706
echo #declare X = 7.06 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE705.TGA 

rem Frame Number ----* 707
echo #declare X = 7.07 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE706.TGA 

rem Frame Number ----* 708
echo #declare X = 7.08 > big.inc
echo #declare W = 0.59 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE707.TGA 

rem Frame Number ----* 709
echo #declare X = 7.09 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE708.TGA 

rem Frame Number ----* 710
echo #declare X = 7.10 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE709.TGA 

rem Frame Number ----* 711
echo #declare X = 7.11 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE710.TGA 

rem Frame Number ----* 712
echo #declare X = 7.12 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE711.TGA 

rem Frame Number ----* 713
echo #declare X = 7.13 > big.inc
echo #declare W = 0.58 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE712.TGA 

rem Frame Number ----* 714
echo #declare X = 7.14 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE713.TGA 

rem Frame Number ----* 715
echo #declare X = 7.15 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE714.TGA 

rem Frame Number ----* 716
echo #declare X = 7.16 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE715.TGA 

rem Frame Number ----* 717
echo #declare X = 7.17 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE716.TGA 

rem Frame Number ----* 718
echo #declare X = 7.18 > big.inc
echo #declare W = 0.57 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE717.TGA 

rem Frame Number ----* 719
echo #declare X = 7.19 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE718.TGA 

rem Frame Number ----* 720
echo #declare X = 7.20 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE719.TGA 

rem Frame Number ----* 721
echo #declare X = 7.21 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE720.TGA 

rem Frame Number ----* 722
echo #declare X = 7.22 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE721.TGA 

rem Frame Number ----* 723
echo #declare X = 7.23 > big.inc
echo #declare W = 0.56 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE722.TGA 

rem Frame Number ----* 724
echo #declare X = 7.24 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE723.TGA 

rem Frame Number ----* 725
echo #declare X = 7.25 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE724.TGA 

rem Frame Number ----* 726
echo #declare X = 7.26 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE725.TGA 

rem Frame Number ----* 727
echo #declare X = 7.27 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE726.TGA 

rem Frame Number ----* 728
echo #declare X = 7.28 > big.inc
echo #declare W = 0.55 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE727.TGA 

rem Frame Number ----* 729
echo #declare X = 7.29 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE728.TGA 

rem Frame Number ----* 730
echo #declare X = 7.30 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE729.TGA 

rem Frame Number ----* 731
echo #declare X = 7.31 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE730.TGA 

rem Frame Number ----* 732
echo #declare X = 7.32 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE731.TGA 

rem Frame Number ----* 733
echo #declare X = 7.33 > big.inc
echo #declare W = 0.54 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE732.TGA 

rem Frame Number ----* 734
echo #declare X = 7.34 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE733.TGA 

rem Frame Number ----* 735
echo #declare X = 7.35 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE734.TGA 

rem Frame Number ----* 736
echo #declare X = 7.36 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE735.TGA 

rem Frame Number ----* 737
echo #declare X = 7.37 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE736.TGA 

rem Frame Number ----* 738
echo #declare X = 7.38 > big.inc
echo #declare W = 0.53 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE737.TGA 

rem Frame Number ----* 739
echo #declare X = 7.39 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE738.TGA 

rem Frame Number ----* 740
echo #declare X = 7.40 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE739.TGA 

rem Frame Number ----* 741
echo #declare X = 7.41 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE740.TGA 

rem Frame Number ----* 742
echo #declare X = 7.42 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE741.TGA 

rem Frame Number ----* 743
echo #declare X = 7.43 > big.inc
echo #declare W = 0.52 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE742.TGA 

rem Frame Number ----* 744
echo #declare X = 7.44 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE743.TGA 

rem Frame Number ----* 745
echo #declare X = 7.45 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE744.TGA 

rem Frame Number ----* 746
echo #declare X = 7.46 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE745.TGA 

rem Frame Number ----* 747
echo #declare X = 7.47 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE746.TGA 

rem Frame Number ----* 748
echo #declare X = 7.48 > big.inc
echo #declare W = 0.51 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE747.TGA 

rem Frame Number ----* 749
echo #declare X = 7.49 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE748.TGA 

rem Frame Number ----* 750
echo #declare X = 7.50 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE749.TGA 

rem Frame Number ----* 751
echo #declare X = 7.51 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE750.TGA 

rem Frame Number ----* 752
echo #declare X = 7.52 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE751.TGA 

rem Frame Number ----* 753
echo #declare X = 7.53 > big.inc
echo #declare W = 0.50 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE752.TGA 

rem Frame Number ----* 754
echo #declare X = 7.54 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE753.TGA 

rem Frame Number ----* 755
echo #declare X = 7.55 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE754.TGA 

rem Frame Number ----* 756
echo #declare X = 7.56 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE755.TGA 

rem Frame Number ----* 757
echo #declare X = 7.57 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE756.TGA 

rem Frame Number ----* 758
echo #declare X = 7.58 > big.inc
echo #declare W = 0.49 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE757.TGA 

rem Frame Number ----* 759
echo #declare X = 7.59 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE758.TGA 

rem Frame Number ----* 760
echo #declare X = 7.60 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE759.TGA 

rem Frame Number ----* 761
echo #declare X = 7.61 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE760.TGA 

rem Frame Number ----* 762
echo #declare X = 7.62 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE761.TGA 

rem Frame Number ----* 763
echo #declare X = 7.63 > big.inc
echo #declare W = 0.48 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE762.TGA 

rem Frame Number ----* 764
echo #declare X = 7.64 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE763.TGA 

rem Frame Number ----* 765
echo #declare X = 7.65 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE764.TGA 

rem Frame Number ----* 766
echo #declare X = 7.66 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE765.TGA 

rem Frame Number ----* 767
echo #declare X = 7.67 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE766.TGA 

rem Frame Number ----* 768
echo #declare X = 7.68 > big.inc
echo #declare W = 0.47 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE767.TGA 

rem Frame Number ----* 769
echo #declare X = 7.69 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE768.TGA 

rem Frame Number ----* 770
echo #declare X = 7.70 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE769.TGA 

rem Frame Number ----* 771
echo #declare X = 7.71 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE770.TGA 

rem Frame Number ----* 772
echo #declare X = 7.72 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE771.TGA 

rem Frame Number ----* 773
echo #declare X = 7.73 > big.inc
echo #declare W = 0.46 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE772.TGA 

rem Frame Number ----* 774
echo #declare X = 7.74 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE773.TGA 

rem Frame Number ----* 775
echo #declare X = 7.75 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE774.TGA 

rem Frame Number ----* 776
echo #declare X = 7.76 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE775.TGA 

rem Frame Number ----* 777
echo #declare X = 7.77 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE776.TGA 

rem Frame Number ----* 778
echo #declare X = 7.78 > big.inc
echo #declare W = 0.45 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE777.TGA 

rem Frame Number ----* 779
echo #declare X = 7.79 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE778.TGA 

rem Frame Number ----* 780
echo #declare X = 7.80 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE779.TGA 

rem Frame Number ----* 781
echo #declare X = 7.81 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE780.TGA 

rem Frame Number ----* 782
echo #declare X = 7.82 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE781.TGA 

rem Frame Number ----* 783
echo #declare X = 7.83 > big.inc
echo #declare W = 0.44 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE782.TGA 

rem Frame Number ----* 784
echo #declare X = 7.84 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE783.TGA 

rem Frame Number ----* 785
echo #declare X = 7.85 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE784.TGA 

rem Frame Number ----* 786
echo #declare X = 7.86 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE785.TGA 

rem Frame Number ----* 787
echo #declare X = 7.87 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE786.TGA 

rem Frame Number ----* 788
echo #declare X = 7.88 > big.inc
echo #declare W = 0.43 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE787.TGA 

rem Frame Number ----* 789
echo #declare X = 7.89 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE788.TGA 

rem Frame Number ----* 790
echo #declare X = 7.90 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE789.TGA 

rem Frame Number ----* 791
echo #declare X = 7.91 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE790.TGA 

rem Frame Number ----* 792
echo #declare X = 7.92 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE791.TGA 

rem Frame Number ----* 793
echo #declare X = 7.93 > big.inc
echo #declare W = 0.42 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE792.TGA 

rem Frame Number ----* 794
echo #declare X = 7.94 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE793.TGA 

rem Frame Number ----* 795
echo #declare X = 7.95 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE794.TGA 

rem Frame Number ----* 796
echo #declare X = 7.96 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE795.TGA 

rem Frame Number ----* 797
echo #declare X = 7.97 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE796.TGA 

rem Frame Number ----* 798
echo #declare X = 7.98 > big.inc
echo #declare W = 0.41 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE797.TGA 

rem Frame Number ----* 799
echo #declare X = 7.99 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE798.TGA 

rem Frame Number ----* 800
echo #declare X = 8.00 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE799.TGA 

rem Frame Number ----* 801
echo #declare X = 8.01 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE800.TGA 

rem Frame Number ----* 802
echo #declare X = 8.02 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE801.TGA 

rem Frame Number ----* 803
echo #declare X = 8.03 > big.inc
echo #declare W = 0.40 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE802.TGA 

rem Frame Number ----* 804
echo #declare X = 8.04 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE803.TGA 

rem Frame Number ----* 805
echo #declare X = 8.05 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE804.TGA 

rem Frame Number ----* 806
echo #declare X = 8.06 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE805.TGA 

rem Frame Number ----* 807
echo #declare X = 8.07 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE806.TGA 

rem Frame Number ----* 808
echo #declare X = 8.08 > big.inc
echo #declare W = 0.39 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE807.TGA 

rem Frame Number ----* 809
echo #declare X = 8.09 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE808.TGA 

rem Frame Number ----* 810
echo #declare X = 8.10 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE809.TGA 

rem Frame Number ----* 811
echo #declare X = 8.11 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE810.TGA 

rem Frame Number ----* 812
echo #declare X = 8.12 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE811.TGA 

rem Frame Number ----* 813
echo #declare X = 8.13 > big.inc
echo #declare W = 0.38 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE812.TGA 

rem Frame Number ----* 814
echo #declare X = 8.14 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE813.TGA 

rem Frame Number ----* 815
echo #declare X = 8.15 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE814.TGA 

rem Frame Number ----* 816
echo #declare X = 8.16 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE815.TGA 

rem Frame Number ----* 817
echo #declare X = 8.17 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE816.TGA 

rem Frame Number ----* 818
echo #declare X = 8.18 > big.inc
echo #declare W = 0.37 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE817.TGA 

rem Frame Number ----* 819
echo #declare X = 8.19 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE818.TGA 

rem Frame Number ----* 820
echo #declare X = 8.20 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE819.TGA 

rem Frame Number ----* 821
echo #declare X = 8.21 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE820.TGA 

rem Frame Number ----* 822
echo #declare X = 8.22 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE821.TGA 

rem Frame Number ----* 823
echo #declare X = 8.23 > big.inc
echo #declare W = 0.36 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE822.TGA 

rem Frame Number ----* 824
echo #declare X = 8.24 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE823.TGA 

rem Frame Number ----* 825
echo #declare X = 8.25 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE824.TGA 

rem Frame Number ----* 826
echo #declare X = 8.26 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE825.TGA 

rem Frame Number ----* 827
echo #declare X = 8.27 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE826.TGA 

rem Frame Number ----* 828
echo #declare X = 8.28 > big.inc
echo #declare W = 0.35 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE827.TGA 

rem Frame Number ----* 829
echo #declare X = 8.29 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE828.TGA 

rem Frame Number ----* 830
echo #declare X = 8.30 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE829.TGA 

rem Frame Number ----* 831
echo #declare X = 8.31 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE830.TGA 

rem Frame Number ----* 832
echo #declare X = 8.32 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE831.TGA 

rem Frame Number ----* 833
echo #declare X = 8.33 > big.inc
echo #declare W = 0.34 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE832.TGA 

rem Frame Number ----* 834
echo #declare X = 8.34 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE833.TGA 

rem Frame Number ----* 835
echo #declare X = 8.35 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE834.TGA 

rem Frame Number ----* 836
echo #declare X = 8.36 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE835.TGA 

rem Frame Number ----* 837
echo #declare X = 8.37 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE836.TGA 

rem Frame Number ----* 838
echo #declare X = 8.38 > big.inc
echo #declare W = 0.33 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE837.TGA 

rem Frame Number ----* 839
echo #declare X = 8.39 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE838.TGA 

rem Frame Number ----* 840
echo #declare X = 8.40 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE839.TGA 

rem Frame Number ----* 841
echo #declare X = 8.41 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE840.TGA 

rem Frame Number ----* 842
echo #declare X = 8.42 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE841.TGA 

rem Frame Number ----* 843
echo #declare X = 8.43 > big.inc
echo #declare W = 0.32 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE842.TGA 

rem Frame Number ----* 844
echo #declare X = 8.44 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE843.TGA 

rem Frame Number ----* 845
echo #declare X = 8.45 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE844.TGA 

rem Frame Number ----* 846
echo #declare X = 8.46 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE845.TGA 

rem Frame Number ----* 847
echo #declare X = 8.47 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE846.TGA 

rem Frame Number ----* 848
echo #declare X = 8.48 > big.inc
echo #declare W = 0.31 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE847.TGA 

rem Frame Number ----* 849
echo #declare X = 8.49 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE848.TGA 

rem Frame Number ----* 850
echo #declare X = 8.50 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE849.TGA 

rem Frame Number ----* 851
echo #declare X = 8.51 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE850.TGA 

rem Frame Number ----* 852
echo #declare X = 8.52 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE851.TGA 

rem Frame Number ----* 853
echo #declare X = 8.53 > big.inc
echo #declare W = 0.30 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE852.TGA 

rem Frame Number ----* 854
echo #declare X = 8.54 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE853.TGA 

rem Frame Number ----* 855
echo #declare X = 8.55 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE854.TGA 

rem Frame Number ----* 856
echo #declare X = 8.56 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE855.TGA 

rem Frame Number ----* 857
echo #declare X = 8.57 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE856.TGA 

rem Frame Number ----* 858
echo #declare X = 8.58 > big.inc
echo #declare W = 0.29 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE857.TGA 

rem Frame Number ----* 859
echo #declare X = 8.59 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE858.TGA 

rem Frame Number ----* 860
echo #declare X = 8.60 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE859.TGA 

rem Frame Number ----* 861
echo #declare X = 8.61 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE860.TGA 

rem Frame Number ----* 862
echo #declare X = 8.62 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE861.TGA 

rem Frame Number ----* 863
echo #declare X = 8.63 > big.inc
echo #declare W = 0.28 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE862.TGA 

rem Frame Number ----* 864
echo #declare X = 8.64 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE863.TGA 

rem Frame Number ----* 865
echo #declare X = 8.65 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE864.TGA 

rem Frame Number ----* 866
echo #declare X = 8.66 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE865.TGA 

rem Frame Number ----* 867
echo #declare X = 8.67 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE866.TGA 

rem Frame Number ----* 868
echo #declare X = 8.68 > big.inc
echo #declare W = 0.27 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE867.TGA 

rem Frame Number ----* 869
echo #declare X = 8.69 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE868.TGA 

rem Frame Number ----* 870
echo #declare X = 8.70 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE869.TGA 

rem Frame Number ----* 871
echo #declare X = 8.71 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE870.TGA 

rem Frame Number ----* 872
echo #declare X = 8.72 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE871.TGA 

rem Frame Number ----* 873
echo #declare X = 8.73 > big.inc
echo #declare W = 0.26 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE872.TGA 

rem Frame Number ----* 874
echo #declare X = 8.74 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE873.TGA 

rem Frame Number ----* 875
echo #declare X = 8.75 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE874.TGA 

rem Frame Number ----* 876
echo #declare X = 8.76 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE875.TGA 

rem Frame Number ----* 877
echo #declare X = 8.77 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE876.TGA 

rem Frame Number ----* 878
echo #declare X = 8.78 > big.inc
echo #declare W = 0.25 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE877.TGA 

rem Frame Number ----* 879
echo #declare X = 8.79 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE878.TGA 

rem Frame Number ----* 880
echo #declare X = 8.80 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE879.TGA 

rem Frame Number ----* 881
echo #declare X = 8.81 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE880.TGA 

rem Frame Number ----* 882
echo #declare X = 8.82 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE881.TGA 

rem Frame Number ----* 883
echo #declare X = 8.83 > big.inc
echo #declare W = 0.24 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE882.TGA 

rem Frame Number ----* 884
echo #declare X = 8.84 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE883.TGA 

rem Frame Number ----* 885
echo #declare X = 8.85 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE884.TGA 

rem Frame Number ----* 886
echo #declare X = 8.86 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE885.TGA 

rem Frame Number ----* 887
echo #declare X = 8.87 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE886.TGA 

rem Frame Number ----* 888
echo #declare X = 8.88 > big.inc
echo #declare W = 0.23 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE887.TGA 

rem Frame Number ----* 889
echo #declare X = 8.89 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE888.TGA 

rem Frame Number ----* 890
echo #declare X = 8.90 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE889.TGA 

rem Frame Number ----* 891
echo #declare X = 8.91 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE890.TGA 

rem Frame Number ----* 892
echo #declare X = 8.92 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE891.TGA 

rem Frame Number ----* 893
echo #declare X = 8.93 > big.inc
echo #declare W = 0.22 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE892.TGA 

rem Frame Number ----* 894
echo #declare X = 8.94 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE893.TGA 

rem Frame Number ----* 895
echo #declare X = 8.95 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE894.TGA 

rem Frame Number ----* 896
echo #declare X = 8.96 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE895.TGA 

rem Frame Number ----* 897
echo #declare X = 8.97 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE896.TGA 

rem Frame Number ----* 898
echo #declare X = 8.98 > big.inc
echo #declare W = 0.21 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE897.TGA 

rem Frame Number ----* 899
echo #declare X = 8.99 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE898.TGA 

rem Frame Number ----* 900
echo #declare X = 9.00 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE899.TGA 

rem Frame Number ----* 901
echo #declare X = 9.01 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE900.TGA 

rem Frame Number ----* 902
echo #declare X = 9.02 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE901.TGA 

rem Frame Number ----* 903
echo #declare X = 9.03 > big.inc
echo #declare W = 0.20 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE902.TGA 

rem Frame Number ----* 904
echo #declare X = 9.04 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE903.TGA 

rem Frame Number ----* 905
echo #declare X = 9.05 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE904.TGA 

rem Frame Number ----* 906
echo #declare X = 9.06 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE905.TGA 

rem Frame Number ----* 907
echo #declare X = 9.07 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE906.TGA 

rem Frame Number ----* 908
echo #declare X = 9.08 > big.inc
echo #declare W = 0.19 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE907.TGA 

rem Frame Number ----* 909
echo #declare X = 9.09 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE908.TGA 

rem Frame Number ----* 910
echo #declare X = 9.10 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE909.TGA 

rem Frame Number ----* 911
echo #declare X = 9.11 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE910.TGA 

rem Frame Number ----* 912
echo #declare X = 9.12 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE911.TGA 

rem Frame Number ----* 913
echo #declare X = 9.13 > big.inc
echo #declare W = 0.18 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE912.TGA 

rem Frame Number ----* 914
echo #declare X = 9.14 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE913.TGA 

rem Frame Number ----* 915
echo #declare X = 9.15 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE914.TGA 

rem Frame Number ----* 916
echo #declare X = 9.16 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE915.TGA 

rem Frame Number ----* 917
echo #declare X = 9.17 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE916.TGA 

rem Frame Number ----* 918
echo #declare X = 9.18 > big.inc
echo #declare W = 0.17 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE917.TGA 

rem Frame Number ----* 919
echo #declare X = 9.19 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE918.TGA 

rem Frame Number ----* 920
echo #declare X = 9.20 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE919.TGA 

rem Frame Number ----* 921
echo #declare X = 9.21 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE920.TGA 

rem Frame Number ----* 922
echo #declare X = 9.22 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE921.TGA 

rem Frame Number ----* 923
echo #declare X = 9.23 > big.inc
echo #declare W = 0.16 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE922.TGA 

rem Frame Number ----* 924
echo #declare X = 9.24 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE923.TGA 

rem Frame Number ----* 925
echo #declare X = 9.25 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE924.TGA 

rem Frame Number ----* 926
echo #declare X = 9.26 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE925.TGA 

rem Frame Number ----* 927
echo #declare X = 9.27 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE926.TGA 

rem Frame Number ----* 928
echo #declare X = 9.28 > big.inc
echo #declare W = 0.15 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE927.TGA 

rem Frame Number ----* 929
echo #declare X = 9.29 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE928.TGA 

rem Frame Number ----* 930
echo #declare X = 9.30 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE929.TGA 

rem Frame Number ----* 931
echo #declare X = 9.31 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE930.TGA 

rem Frame Number ----* 932
echo #declare X = 9.32 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE931.TGA 

rem Frame Number ----* 933
echo #declare X = 9.33 > big.inc
echo #declare W = 0.14 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE932.TGA 

rem Frame Number ----* 934
echo #declare X = 9.34 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE933.TGA 

rem Frame Number ----* 935
echo #declare X = 9.35 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE934.TGA 

rem Frame Number ----* 936
echo #declare X = 9.36 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE935.TGA 

rem Frame Number ----* 937
echo #declare X = 9.37 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE936.TGA 

rem Frame Number ----* 938
echo #declare X = 9.38 > big.inc
echo #declare W = 0.13 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE937.TGA 

rem Frame Number ----* 939
echo #declare X = 9.39 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE938.TGA 

rem Frame Number ----* 940
echo #declare X = 9.40 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE939.TGA 

rem Frame Number ----* 941
echo #declare X = 9.41 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE940.TGA 

rem Frame Number ----* 942
echo #declare X = 9.42 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE941.TGA 

rem Frame Number ----* 943
echo #declare X = 9.43 > big.inc
echo #declare W = 0.12 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE942.TGA 

rem Frame Number ----* 944
echo #declare X = 9.44 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE943.TGA 

rem Frame Number ----* 945
echo #declare X = 9.45 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE944.TGA 

rem Frame Number ----* 946
echo #declare X = 9.46 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE945.TGA 

rem Frame Number ----* 947
echo #declare X = 9.47 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE946.TGA 

rem Frame Number ----* 948
echo #declare X = 9.48 > big.inc
echo #declare W = 0.11 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE947.TGA 

rem Frame Number ----* 949
echo #declare X = 9.49 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE948.TGA 

rem Frame Number ----* 950
echo #declare X = 9.50 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE949.TGA 

rem Frame Number ----* 951
echo #declare X = 9.51 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE950.TGA 

rem Frame Number ----* 952
echo #declare X = 9.52 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE951.TGA 

rem Frame Number ----* 953
echo #declare X = 9.53 > big.inc
echo #declare W = 0.10 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE952.TGA 

rem Frame Number ----* 954
echo #declare X = 9.54 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE953.TGA 

rem Frame Number ----* 955
echo #declare X = 9.55 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE954.TGA 

rem Frame Number ----* 956
echo #declare X = 9.56 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE955.TGA 

rem Frame Number ----* 957
echo #declare X = 9.57 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE956.TGA 

rem Frame Number ----* 958
echo #declare X = 9.58 > big.inc
echo #declare W = 0.09 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE957.TGA 

rem Frame Number ----* 959
echo #declare X = 9.59 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE958.TGA 

rem Frame Number ----* 960
echo #declare X = 9.60 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE959.TGA 

rem Frame Number ----* 961
echo #declare X = 9.61 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE960.TGA 

rem Frame Number ----* 962
echo #declare X = 9.62 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE961.TGA 

rem Frame Number ----* 963
echo #declare X = 9.63 > big.inc
echo #declare W = 0.08 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE962.TGA 

rem Frame Number ----* 964
echo #declare X = 9.64 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE963.TGA 

rem Frame Number ----* 965
echo #declare X = 9.65 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE964.TGA 

rem Frame Number ----* 966
echo #declare X = 9.66 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE965.TGA 

rem Frame Number ----* 967
echo #declare X = 9.67 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE966.TGA 

rem Frame Number ----* 968
echo #declare X = 9.68 > big.inc
echo #declare W = 0.07 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE967.TGA 

rem Frame Number ----* 969
echo #declare X = 9.69 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE968.TGA 

rem Frame Number ----* 970
echo #declare X = 9.70 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE969.TGA 

rem Frame Number ----* 971
echo #declare X = 9.71 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE970.TGA 

rem Frame Number ----* 972
echo #declare X = 9.72 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE971.TGA 

rem Frame Number ----* 973
echo #declare X = 9.73 > big.inc
echo #declare W = 0.06 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE972.TGA 

rem Frame Number ----* 974
echo #declare X = 9.74 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE973.TGA 

rem Frame Number ----* 975
echo #declare X = 9.75 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE974.TGA 

rem Frame Number ----* 976
echo #declare X = 9.76 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE975.TGA 

rem Frame Number ----* 977
echo #declare X = 9.77 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE976.TGA 

rem Frame Number ----* 978
echo #declare X = 9.78 > big.inc
echo #declare W = 0.05 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE977.TGA 

rem Frame Number ----* 979
echo #declare X = 9.79 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE978.TGA 

rem Frame Number ----* 980
echo #declare X = 9.80 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE979.TGA 

rem Frame Number ----* 981
echo #declare X = 9.81 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE980.TGA 

rem Frame Number ----* 982
echo #declare X = 9.82 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE981.TGA 

rem Frame Number ----* 983
echo #declare X = 9.83 > big.inc
echo #declare W = 0.04 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE982.TGA 

rem Frame Number ----* 984
echo #declare X = 9.84 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE983.TGA 

rem Frame Number ----* 985
echo #declare X = 9.85 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE984.TGA 

rem Frame Number ----* 986
echo #declare X = 9.86 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE985.TGA 

rem Frame Number ----* 987
echo #declare X = 9.87 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE986.TGA 

rem Frame Number ----* 988
echo #declare X = 9.88 > big.inc
echo #declare W = 0.03 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE987.TGA 

rem Frame Number ----* 989
echo #declare X = 9.89 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE988.TGA 

rem Frame Number ----* 990
echo #declare X = 9.90 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE989.TGA 

rem Frame Number ----* 991
echo #declare X = 9.91 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE990.TGA 

rem Frame Number ----* 992
echo #declare X = 9.92 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE991.TGA 

rem Frame Number ----* 993
echo #declare X = 9.93 > big.inc
echo #declare W = 0.02 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE992.TGA 

rem Frame Number ----* 994
echo #declare X = 9.94 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE993.TGA 

rem Frame Number ----* 995
echo #declare X = 9.95 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE994.TGA 

rem Frame Number ----* 996
echo #declare X = 9.96 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE995.TGA 

rem Frame Number ----* 997
echo #declare X = 9.97 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE996.TGA 

rem Frame Number ----* 998
echo #declare X = 9.98 > big.inc
echo #declare W = 0.01 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE997.TGA 

rem Frame Number ----* 999
echo #declare X = 9.99 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE998.TGA 

rem Frame Number ----* 1000
echo #declare X = 10.00 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE999.TGA 

rem Frame Number ----* 1001
echo #declare X = 10.00 > big.inc
echo #declare W = 0.00 >> big.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w1024 +h768 +ibig.pov +oABCDE1000.TGA 
